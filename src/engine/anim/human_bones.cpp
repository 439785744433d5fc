/*
 * Gives each humanoid bone the object name that the animator's bone search compares against. The
 * match is exact, including case, so a model's objects must be spelled as they are here. The
 * returned views point at string literals and stay valid for the whole run.
 */
#include "engine/anim/human_bones.h"

namespace engine {

std::string_view BoneName(HumanBodyBones bone) {
  switch (bone) {
    case HumanBodyBones::Hips: return "Hips";
    case HumanBodyBones::Spine: return "Spine";
    case HumanBodyBones::Chest: return "Chest";
    case HumanBodyBones::Neck: return "Neck";
    case HumanBodyBones::Head: return "Head";
    case HumanBodyBones::LeftUpperArm: return "LeftUpperArm";
    case HumanBodyBones::LeftLowerArm: return "LeftLowerArm";
    case HumanBodyBones::LeftHand: return "LeftHand";
    case HumanBodyBones::RightUpperArm: return "RightUpperArm";
    case HumanBodyBones::RightLowerArm: return "RightLowerArm";
    case HumanBodyBones::RightHand: return "RightHand";
    case HumanBodyBones::LeftUpperLeg: return "LeftUpperLeg";
    case HumanBodyBones::LeftLowerLeg: return "LeftLowerLeg";
    case HumanBodyBones::LeftFoot: return "LeftFoot";
    case HumanBodyBones::RightUpperLeg: return "RightUpperLeg";
    case HumanBodyBones::RightLowerLeg: return "RightLowerLeg";
    case HumanBodyBones::RightFoot: return "RightFoot";
  }
  // Reached only by a value outside the listed bones, such as one cast from an integer.
  return {};
}

}  // namespace engine
