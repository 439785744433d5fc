// CharacterAbility: the base of pluggable character abilities (a data asset):
// Init keeps the character's transform, animator and controller; Move is the
// ability's per-use work. Swiming is the one ability there is; nothing in the
// game calls it yet.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;

class CharacterAbility {
 public:
  virtual ~CharacterAbility() = default;
  void Init(engine::Transform* transform, engine::Animator* animator, CharacterController* charactercontroller);
  virtual void Move() {}

 protected:
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<CharacterController> m_CharacterController;
};

class Swiming : public CharacterAbility {
 public:
  void Move() override;
};

}  // namespace game
