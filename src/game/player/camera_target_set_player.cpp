/*
 * Reaches the player's model through its CharacterController and writes the model's transform into
 * the camera's targets. This happens once per enable, so a model swapped later needs another
 * enable.
 */
#include "game/player/camera_target_set_player.h"

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "game/core/frame_dispatch.h"
#include "game/player/character_controller.h"
#include "game/player/player_control.h"

namespace game {

void CameraTargetSetPlayer::OnEnable() { StartRoutine(BindWhenReady()); }

engine::Routine CameraTargetSetPlayer::BindWhenReady() {
  while (!FrameDispatch::Current()) co_await engine::NextFrame{};
  engine::GameObject* player = PlayerObject();
  auto* cam = GetComponent<engine::VirtualCamera>();
  // Only the GameManager is waited for; a missing camera, player or model ends the attempt without
  // a retry.
  if (!cam || !player) co_return;
  auto* controller = player->GetComponent<CharacterController>();
  if (!controller || !controller->m_Character) co_return;
  engine::Transform* model = &controller->m_Character->transform();
  if (SetFollow) cam->follow = model;
  if (SetLookAt) cam->lookAt = model;
}

}  // namespace game
