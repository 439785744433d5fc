// AnimationSystem: steps every enabled Animator once per frame, after Update
// and the routines, then calls OnAnimatorMove on the components of its object.
// A component that takes over root motion derives from IAnimatorMoveHandler;
// without one, an animator with applyRootMotion moves its own transform.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class Animator;

class IAnimatorMoveHandler {
 public:
  virtual ~IAnimatorMoveHandler() = default;
  virtual void OnAnimatorMove() = 0;
};

class AnimationSystem : public WorldSystem {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void AnimationStep(float dt) override;
  std::size_t Count() const { return animators_.size(); }

 private:
  static void AfterStep(Animator& animator);

  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
