// UiPainter: draws the widget model with Dear ImGui's draw lists, from the
// same layout walk the hit test uses: images as coloured rectangles (filled
// ones cut to their fill amount), labels, sliders, toggles and buttons, each
// faded by its widget groups. Buttons that cannot be used show dimmed, the one
// under the mouse lighter and the one being pressed darker.
#pragma once

#include "engine/math/vector.h"

struct ImFont;

namespace engine {
class Selectable;
class World;
}  // namespace engine

namespace app {

class UiPainter {
 public:
  // `font` is the atlas font labels scale from (null: ImGui's own).
  void SetFont(ImFont* font) { font_ = font; }
  // `pressed` draws darker, `hovered` (under the mouse) lighter.
  void Paint(engine::World& world, engine::Vector2 screenSize, const engine::Selectable* pressed,
             const engine::Selectable* hovered);

 private:
  ImFont* font_ = nullptr;
};

}  // namespace app
