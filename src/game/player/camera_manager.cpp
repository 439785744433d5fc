#include "game/player/camera_manager.h"

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/player/kora_methods.h"

namespace game {

void CameraManager::Awake() {
  ClaimInstance(this);
  if (InitFromGameManager)
    GameManager::AddInit(engine::Callback<void()>(this, &CameraManager::Init));
}

void CameraManager::Start() {
  if (!InitFromGameManager) Init();
}

void CameraManager::Init() {
  gameManager = GameManager::Instance();
  if (gameManager && gameManager->Player)
    Controller = gameManager->Player->GetComponent<ControllerInputManager>();
  if (!FollowTarget) return;
  m_PivotTargetRot = FollowTarget->LocalRotation();
  FollowTargetOffset = FollowTarget->LocalPosition();
  FollowTarget->SetParent(nullptr, true);
}

engine::Transform* CameraManager::PlayerTransform() const {
  GameManager* gm = gameManager ? gameManager.Get() : GameManager::Instance();
  return gm && gm->Player ? &gm->Player->transform() : nullptr;
}

void CameraManager::ChangeStateCamRidingAnimals(int index) {
  if (StateCamDefault) StateCamDefault->SetActive(false);
  if (HoveringStateCamera) HoveringStateCamera->SetActive(false);
  if (index >= 0 && index < static_cast<int>(StateCamsRidingAnimals.size()) &&
      StateCamsRidingAnimals[index])
    StateCamsRidingAnimals[index]->SetActive(true);
}

void CameraManager::DefaultStateCamState(bool state) {
  if (state && HoveringStateCamera) HoveringStateCamera->SetActive(false);
  if (StateCamDefault) StateCamDefault->SetActive(state);
}

void CameraManager::CameraResetSpecificPoint(const engine::Transform& target) {
  if (FollowTarget) KoraMethods::LookAt(target.Position() + target.Forward(), *FollowTarget);
}

void CameraManager::AddUpdate() {
  GameManager::AddFixedTick(engine::Callback<void()>(this, &CameraManager::TickUpdate));
}

void CameraManager::RemoveUpdate() {
  GameManager::RemoveFixedTick(engine::Callback<void()>(this, &CameraManager::TickUpdate));
}

float CameraManager::LimitPitch(float e) {
  if (e > 40 && e < 180) return 40;
  if (e > 180 && e < 340) return 340;
  return e;
}

}  // namespace game
