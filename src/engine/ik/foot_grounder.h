// FootGrounder: keeps a humanoid's feet on uneven ground. After the animation
// of each frame it casts a ray down at each foot, lowers the hips by the lower
// foot's drop and bends each leg so its foot stands on what the ray hit, all
// by `weight`. Rays ignore `ignoreLayers` (the character's own colliders).
#pragma once

#include "engine/core/component.h"
#include "engine/ik/bone_pose_memory.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Transform;

class FootGrounder : public Component {
 public:
  float weight = 1;
  float maxStep = 0.4f;          // the farthest a foot is moved up or down
  float rayHeight = 0.6f;        // rays start this far above each foot
  LayerMask groundLayers{~0u};   // what counts as ground

  void Start() override;
  void LateUpdate() override;

 private:
  // How far the foot must move up (+) or down (-) to stand on the ground.
  float Offset(const Transform& foot) const;

  Transform *hips_ = nullptr, *leftUpperLeg_ = nullptr, *leftLowerLeg_ = nullptr, *leftFoot_ = nullptr,
            *rightUpperLeg_ = nullptr, *rightLowerLeg_ = nullptr, *rightFoot_ = nullptr;
  float footHeight_ = 0;  // the ankle's height above the soles at rest
  BonePoseMemory memory_;
};

}  // namespace engine
