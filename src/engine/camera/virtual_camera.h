// VirtualCamera: a shot the director may show. The live shot is the enabled
// virtual camera on an active object with the highest priority (the one
// enabled last among equals). With a follow target it sits at the target plus
// `followOffset` (in the target's heading frame, or world axes); with a look-at
// target it aims at it; otherwise it keeps its own transform's pose.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/camera/camera_state.h"

namespace engine {

class Transform;

enum class FollowBinding { WorldSpace, TargetHeading, TargetRotation };

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  float fieldOfView = 60;
  float orthographicSize = 5;
  Vector3 followOffset{0, 2, -6};
  FollowBinding binding = FollowBinding::TargetHeading;
  Vector3 lookAtOffset{0, 0, 0};

  // Live candidates: enabled, on an active object.
  bool IsCandidate() const { return IsActiveAndEnabled(); }
  std::uint64_t ActivationStamp() const { return activationStamp_; }

  // Moves the shot on by dt and writes its pose to its own transform.
  virtual void UpdateState(float dt);
  const CameraState& State() const { return state_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Where the shot stands before aiming; the orbit camera puts it on its orbit.
  virtual Vector3 BodyPosition() const;
  CameraState state_;

 private:
  std::uint64_t activationStamp_ = 0;
};

}  // namespace engine
