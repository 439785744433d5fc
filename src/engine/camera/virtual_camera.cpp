/*
 * Registers shots while they are enabled and computes the pose and lens of each. UpdateState
 * settles the position first, then the aim from that position, and stores both in the transform
 * and in state_, which the director reads.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

std::uint64_t nextActivation = 0;

}  // namespace

void VirtualCamera::OnEnable() {
  // Each enabling takes a fresh, higher stamp, so switching a shot off and on moves it ahead of
  // others with equal priority.
  activationStamp_ = ++nextActivation;
  gameObject().world().System<CameraRegistry>().virtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
  CameraRegistry::Remove(gameObject().world().System<CameraRegistry>().virtualCameras, this);
}

Vector3 VirtualCamera::BodyPosition() const {
  // The caller must have checked that follow is set, as UpdateState does.
  const Transform& target = *follow;
  switch (binding) {
    case FollowBinding::WorldSpace: return target.Position() + followOffset;
    case FollowBinding::TargetHeading:
      // Only the heading turns the offset, so a target that pitches or rolls does not tilt the
      // camera's place.
      return target.Position() + AngleAxis(Heading(target.Forward()), Vectors::up) * followOffset;
    case FollowBinding::TargetRotation: return target.Position() + target.Rotation() * followOffset;
  }
  return target.Position();
}

void VirtualCamera::UpdateState(float /*dt*/) {
  Transform& self = transform();
  const Vector3 position = follow ? BodyPosition() : self.Position();
  Quaternion rotation = self.Rotation();
  if (lookAt) {
    const Vector3 aim = lookAt->Position() + lookAtOffset - position;
    // A target practically at the camera gives no direction to look along, so the current rotation
    // is kept.
    if (SqrMagnitude(aim) > 1e-10f) rotation = LookRotation(aim);
  }
  self.SetPositionAndRotation(position, rotation);
  state_.position = position;
  state_.rotation = rotation;
  state_.fieldOfView = fieldOfView;
  state_.orthographicSize = orthographicSize;
}

}  // namespace engine
