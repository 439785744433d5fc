// The layers of a scene's HUD canvas, made before anything goes on it: world
// markers, the HUD itself, panels, dialogs. A widget put into a layer goes
// after the widgets of its own layer and before those of the layers above,
// so draw order and which widget takes a pointer follow the layer, not the
// order the builders ran in. The layers are ranges of the canvas's children,
// not objects of their own, so object paths read as before.
#pragma once

#include <array>
#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content {

enum class HudLayer { WorldMarkers, Hud, Panels, Dialogs };

class HudLayers {
 public:
  // Makes the canvas `name` in `scene`.
  HudLayers(engine::Scene& scene, const std::string& name);

  engine::GameObject& Canvas() const { return *canvas_; }
  // Moves `widget` (a child of the canvas) to the top of `layer`.
  engine::GameObject& Put(engine::GameObject& widget, HudLayer layer);
  // A panel or a button made straight into a layer (ui_kit.h for the arguments).
  engine::GameObject& Panel(HudLayer layer, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size,
                            engine::Color color = {0.1f, 0.12f, 0.16f, 0.85f});
  engine::Button& Button(HudLayer layer, const std::string& name, const std::string& caption,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

 private:
  engine::Scene* scene_;
  engine::GameObject* canvas_;
  std::array<int, 4> counts_{};
};

}  // namespace content
