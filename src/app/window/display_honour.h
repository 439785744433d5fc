// DisplayHonour: makes the window follow what the game asked of the picture
// (engine/services/display_settings.h): shadows and their resolution by the
// quality level, anti-aliasing and the render scale through a SceneTarget.
// Each change is logged once.
#pragma once

#include <memory>

#include "app/window/scene_target.h"
#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

class SceneRenderer;

class DisplayHonour {
 public:
  // `shadowsAllowed`: the command line and the GPU permit shadows at all.
  explicit DisplayHonour(bool shadowsAllowed) : shadowsAllowed_(shadowsAllowed) {}
  // Before the 3D view: sets up the renderer and target; the size to draw at.
  engine::Vector2 BeginScene(engine::World& world, SceneRenderer& scene, engine::Vector2 windowSize);
  // After the 3D view, before the UI.
  void EndScene() { target_->End(); }
  // Frees the GL objects while the context still exists.
  void Release() { target_.reset(); }

 private:
  bool shadowsAllowed_;
  std::unique_ptr<SceneTarget> target_ = std::make_unique<SceneTarget>();
  int level_ = -1;
  float scale_ = -1;
};

}  // namespace app
