// LookAtIK: turns a humanoid's spine, neck and head toward a target, after
// the animation of each frame, by `weight` (0 none, 1 full). The head takes
// the largest share; `clampAngle` keeps it from turning round to the back.
#pragma once

#include "engine/core/component.h"
#include "engine/ik/bone_pose_memory.h"

namespace engine {

class Transform;

class LookAtIK : public Component {
 public:
  Ref<Transform> target;
  float bodyWeight = 0.2f;  // share of the turn taken by the spine
  float neckWeight = 0.4f;
  float headWeight = 1.0f;
  float clampAngle = 80;  // degrees from the body's forward

  float Weight() const { return weight_; }
  // Refuses (one logged error) a weight that is not a finite number.
  bool SetWeight(float weight);
  bool HasBones() const { return head_ != nullptr; }

  void Start() override;
  void LateUpdate() override;

 private:
  void Turn(Transform& bone, float share, Vector3 goal);

  float weight_ = 0;
  Transform *spine_ = nullptr, *neck_ = nullptr, *head_ = nullptr;
  BonePoseMemory memory_;
};

}  // namespace engine
