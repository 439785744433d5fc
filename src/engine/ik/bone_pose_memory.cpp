/*
 * Begin and End bracket a solve: a bone whose local pose still matches what End stored gets its
 * pre-solve pose back.
 */
#include "engine/ik/bone_pose_memory.h"

#include "engine/core/transform.h"

namespace engine {

void BonePoseMemory::Begin(const std::vector<Transform*>& bones) {
  // Poses pair with bones by index, so a changed list, or no earlier End, skips the restore.
  const bool same = bones == bones_ && after_.size() == bones.size();
  for (std::size_t i = 0; same && i < bones.size(); ++i) {
    Transform& bone = *bones[i];
    // If either value was rewritten, the bone's whole new pose is kept.
    if (bone.LocalPosition() == after_[i].position && bone.LocalRotation() == after_[i].rotation) {
      bone.SetLocalPosition(before_[i].position);
      bone.SetLocalRotation(before_[i].rotation);
    }
  }
  bones_ = bones;
  before_.clear();
  for (Transform* bone : bones_) before_.push_back({bone->LocalPosition(), bone->LocalRotation()});
}

void BonePoseMemory::End() {
  after_.clear();
  for (Transform* bone : bones_) after_.push_back({bone->LocalPosition(), bone->LocalRotation()});
}

}  // namespace engine
