// HumanBodyBones: the bones of a humanoid model that game code asks for (a
// prop held in the right hand, the head to look with). A model built from
// parts names its bone objects after these, and the animator finds them
// among its object's descendants.
#pragma once

#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips, Spine, Chest, Neck, Head,
  LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm, RightHand,
  LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot,
};

std::string_view BoneName(HumanBodyBones bone);

}  // namespace engine
