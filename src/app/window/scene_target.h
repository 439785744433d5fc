// SceneTarget: where the 3D view is drawn when the game asks for a render
// scale below 1 or for anti-aliasing: an offscreen framebuffer of the scaled
// size (multisampled when asked), stretched onto the window with linear
// filtering afterwards, so the UI painted on top stays at full resolution.
#pragma once

#include "app/window/gl_api.h"
#include "engine/math/vector.h"

namespace app {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds a target for a window of `windowSize` drawn at `scale` with
  // `samples` per pixel and returns the size to draw at; with nothing to
  // change (scale 1, one sample) the window itself stays bound.
  engine::Vector2 Begin(engine::Vector2 windowSize, float scale, int samples);
  // Puts what was drawn onto the window and binds the window again.
  void End();
  bool Active() const { return active_; }

 private:
  void Allocate(int width, int height, int samples);
  void Release();

  GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColor_ = 0;  // when a multisampled target is also scaled
  int width_ = 0, height_ = 0, samples_ = 1;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool active_ = false;
};

}  // namespace app
