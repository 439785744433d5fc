// WorldSystem: an engine module that runs at fixed points of the frame (physics
// steps, animation, end of frame). Modules get themselves created on first use
// with World::System<T>(), so the core knows nothing of them.
#pragma once

namespace engine {

class Scene;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Before anything else of the frame (input arrives here).
  virtual void BeginFrame() {}
  // One physics step, after the FixedUpdate calls.
  virtual void FixedStep(float /*dt*/) {}
  // After Update and the routines, before LateUpdate.
  virtual void AnimationStep(float /*dt*/) {}
  // Last of the frame, after deferred destroys and scene loads.
  virtual void EndFrame() {}
};

}  // namespace engine
