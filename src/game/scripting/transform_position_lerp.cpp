/*
 * Attaches a prop to a named bone. StartLerp snaps the prop there, sets its parent and turns
 * following on or off, and FixedUpdate then repeats the placement while LerpPosition is set.
 */
#include "game/scripting/transform_position_lerp.h"

#include "engine/anim/animator.h"
#include "game/player/player_control.h"

namespace game {

// Searches depth first and returns the first match; the root itself is not tested.
static engine::Transform* FindDescendant(engine::Transform& root, const std::string& name) {
  for (engine::Transform* child : root.Children()) {
    if (child->gameObject().Name() == name) return child;
    if (engine::Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

// Looked up by name on each call, so a changed skeleton is picked up at the cost of a search per
// physics step.
engine::Transform* TransformPositionLerp::Bone() const {
  return m_Animator ? FindDescendant(m_Animator->transform(), BoneToFollow) : nullptr;
}

void TransformPositionLerp::StartLerp(bool value) {
  if (IsPlayer && !m_Animator)
    m_Animator = PlayerAnimator();
  LerpPosition = value;
  engine::Transform* bone = Bone();
  if (bone) transform().SetPosition(bone->Position() + transform().Rotation() * PositionOffset);
  if (MakeChild && m_Animator) {
    if (value) {
      // Remembered so that StartLerp(false) can give the prop back to it.
      if (transform().Parent()) currentParent = transform().Parent();
      transform().SetParent(&m_Animator->transform(), true);
    } else if (currentParent) {
      transform().SetParent(currentParent.Get(), true);
    }
  }
  // Comes last, so the bone wins over the carrier when both flags are set.
  if (MakeChildOfBone && bone) transform().SetParent(bone, true);
  PositionLerpTimer = 0;
  speed = 0;
}

void TransformPositionLerp::FixedUpdate() {
  if (!m_Animator || !LerpPosition) return;
  if (engine::Transform* bone = Bone()) FollowBone(*bone);
}

void TransformPositionLerp::FollowBone(const engine::Transform& bone) {
  transform().SetPosition(bone.Position() + transform().Rotation() * PositionOffset);
  transform().SetRotation(m_Animator->transform().Rotation() * engine::Euler(RotationOffset));
}

}  // namespace game
