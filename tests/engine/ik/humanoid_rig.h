// A bare humanoid skeleton for IK tests: hips 1 m up, arms of 0.3 + 0.3 m
// hanging down, legs of 0.45 + 0.45 m, every bone named as the solvers
// expect, no meshes.
#pragma once

#include "engine/anim/human_bones.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace testing_support {

// Builds the skeleton top down and returns the root, which stands at ground level. Bone positions
// are local, so moving the root by the given offset carries the whole rig along.
inline engine::GameObject& BuildHumanoidRig(engine::World& world, engine::Vector3 at = {0, 0, 0}) {
  using engine::HumanBodyBones;
  engine::GameObject& root = world.CreateGameObject("Keeper");
  root.transform().SetPosition(at);
  // Creates a bone under its parent and hands back its transform, so a chain is built by passing
  // each result on as the next parent; a parent must therefore exist before its children.
  auto bone = [&](HumanBodyBones b, engine::Transform& parent, engine::Vector3 local) -> engine::Transform& {
    engine::GameObject& g = world.CreateGameObject(std::string(engine::BoneName(b)), &parent);
    g.transform().SetLocalPosition(local);
    return g.transform();
  };
  engine::Transform& hips = bone(HumanBodyBones::Hips, root.transform(), {0, 1.0f, 0});
  engine::Transform& spine = bone(HumanBodyBones::Spine, hips, {0, 0.15f, 0});
  engine::Transform& chest = bone(HumanBodyBones::Chest, spine, {0, 0.2f, 0});
  engine::Transform& neck = bone(HumanBodyBones::Neck, chest, {0, 0.2f, 0});
  bone(HumanBodyBones::Head, neck, {0, 0.1f, 0});
  // Negative x is the left side. The left hand, for example, ends at x -0.2 and y 1 + 0.15 + 0.2 +
  // 0.15 - 0.3 - 0.3 = 0.9.
  for (float side : {-1.0f, 1.0f}) {
    bool left = side < 0;
    engine::Transform& upperArm = bone(left ? HumanBodyBones::LeftUpperArm : HumanBodyBones::RightUpperArm,
                                       chest, {0.2f * side, 0.15f, 0});
    engine::Transform& lowerArm = bone(left ? HumanBodyBones::LeftLowerArm : HumanBodyBones::RightLowerArm,
                                       upperArm, {0, -0.3f, 0});
    bone(left ? HumanBodyBones::LeftHand : HumanBodyBones::RightHand, lowerArm, {0, -0.3f, 0});
    engine::Transform& upperLeg = bone(left ? HumanBodyBones::LeftUpperLeg : HumanBodyBones::RightUpperLeg,
                                       hips, {0.1f * side, 0, 0});
    // The knee sits 1 cm ahead of the hip and the foot takes it back, so the leg is not quite
    // straight at rest. The ankle ends straight below the hip at y 1 - 0.45 - 0.45 = 0.1.
    engine::Transform& lowerLeg = bone(left ? HumanBodyBones::LeftLowerLeg : HumanBodyBones::RightLowerLeg,
                                       upperLeg, {0, -0.45f, 0.01f});
    bone(left ? HumanBodyBones::LeftFoot : HumanBodyBones::RightFoot, lowerLeg, {0, -0.45f, -0.01f});
  }
  return root;
}

}  // namespace testing_support
