/*
 * Walks the reference's hierarchy and copies local rotations only, so bone positions and the
 * hand's own rotation stay as they are.
 */
#include "engine/ik/hand_poser.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ik/body_ik.h"

namespace engine {

namespace {

void CopyPose(const Transform& from, Transform& to) {
  for (int i = 0; i < from.ChildCount(); ++i) {
    const Transform* source = from.GetChild(i);
    // A source bone without a match is skipped together with everything below it.
    if (Transform* bone = FindBone(to, source->gameObject().Name())) {
      bone->SetLocalRotation(source->LocalRotation());
      CopyPose(*source, *bone);
    }
  }
}

}  // namespace

void HandPoser::LateUpdate() {
  if (poseRoot) CopyPose(*poseRoot, transform());
}

}  // namespace engine
