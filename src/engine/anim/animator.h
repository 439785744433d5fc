// Animator: plays an AnimatorController on its object. Parameters drive the
// transitions and the root motion of the states; Step(dt) advances one
// animation step (the AnimationSystem calls it once per frame) and leaves the
// root displacement of that step in DeltaPosition()/DeltaRotation(), in world
// space. Play/CrossFade requests take effect at the next step.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/anim/human_bones.h"
#include "engine/core/component.h"
#include "engine/math/rotation.h"

namespace engine {

class Animator : public Component {
 public:
  float speed = 1;
  bool applyRootMotion = true;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  const std::shared_ptr<const AnimatorController>& SharedController() const { return controller_; }
  void SetAvatar(std::string avatar) { avatar_ = std::move(avatar); }
  const std::string& Avatar() const { return avatar_; }

  void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
  void SetFloat(std::string_view name, float value, float dampTime, float dt) {
    parameters_.SetFloat(name, value, dampTime, dt);
  }
  float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
  void SetInteger(std::string_view name, int value) { parameters_.SetInteger(name, value); }
  int GetInteger(std::string_view name) const { return parameters_.GetInteger(name); }
  void SetBool(std::string_view name, bool value) { parameters_.SetBool(name, value); }
  bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
  void SetTrigger(std::string_view name) { parameters_.SetTrigger(name); }
  void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(name); }
  bool HasParameter(std::string_view name) const { return parameters_.Has(name); }

  // Jumps to a state at once (at the next step).
  void Play(std::string_view state, float normalizedTime = 0);
  // Fades to a state over a fraction of the current state's length.
  void CrossFade(std::string_view state, float normalizedDuration);
  void CrossFadeInFixedTime(std::string_view state, float seconds);

  // The state playing on the base layer; during a fade, the one fading out.
  const std::string& GetCurrentStateName() const;
  bool IsCurrentState(std::string_view state) const { return GetCurrentStateName() == state; }
  bool IsInTransition() const { return next_.has_value(); }
  const std::string& GetNextStateName() const;
  float CurrentNormalizedTime() const;

  // Root displacement of the last step, world space.
  Vector3 DeltaPosition() const { return deltaPosition_; }
  Quaternion DeltaRotation() const { return deltaRotation_; }
  Vector3 Velocity() const { return velocity_; }

  // The model's bone object (a descendant named after the bone), or null.
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  void Step(float dt);
  // The events the last step passed, in order; the AnimationSystem delivers them.
  const std::vector<AnimationEvent>& PassedEvents() const { return passedEvents_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    const AnimatorState* state = nullptr;
    float time = 0;  // seconds into the state
  };
  struct Request {
    std::string state;
    float duration = 0;  // seconds; 0 = jump
    float normalizedTime = 0;
  };

  void Queue(std::string_view state, float seconds, float normalizedTime);
  void ApplyRequest();
  void StartFade(const AnimatorState& to, float seconds, float normalizedTime);
  void Enter(const AnimatorState& state);
  void Advance(Playing& p, float dt);
  void CollectEvents(const AnimatorState& state, float fromTime, float toTime);
  void FireTransitions(float previousNormalizedTime);
  bool ExitTimeReached(const AnimatorTransition& t, float previous) const;
  void RootMotion(const AnimatorState& state, Vector3& velocity, Vector3& angular) const;
  float StateSpeed(const AnimatorState& state) const;
  float Normalized(const Playing& p) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::string avatar_;
  AnimatorParameters parameters_;
  Playing current_;
  std::optional<Playing> next_;
  float fadeDuration_ = 0;
  float fadeElapsed_ = 0;
  std::optional<Request> request_;
  Vector3 deltaPosition_{0, 0, 0};
  Quaternion deltaRotation_{1, 0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  std::vector<AnimationEvent> passedEvents_;
};

}  // namespace engine
