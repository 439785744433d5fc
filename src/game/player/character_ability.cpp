/*
 * Stores the references an ability works with, which stay unset until Init is called, and gives
 * Swiming a Move that just writes a log line.
 */
#include "game/player/character_ability.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/player/character_controller.h"

namespace game {

void CharacterAbility::Init(engine::Transform* transform, engine::Animator* animator,
                            CharacterController* charactercontroller) {
  m_Transform = transform;
  m_Animator = animator;
  m_CharacterController = charactercontroller;
}

void Swiming::Move() { engine::Log::Info("Swiming"); }

}  // namespace game
