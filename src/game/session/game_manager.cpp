/*
 * Passes the engine's frame and physics-step calls on to registered callbacks, and sets the scene
 * up in a fixed order from Start. The registered initialisers run before the player's form is
 * chosen, and the hoverboard check comes last because the form switch also sets that button.
 */
#include "game/session/game_manager.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/scripting/ui_manager.h"

namespace game {

void GameManager::Awake() {
  ClaimInstance(this);
  ClaimDispatch(this);
}

void GameManager::Start() {
  engine::Time::SetTimeScale(1);
  InitAllBehavior();
}

void GameManager::Update() { m_TickUpdate.Invoke(); }
void GameManager::FixedUpdate() { m_FixedTickUpdate.Invoke(); }

void GameManager::TimeScale(float time) { engine::Time::SetTimeScale(time); }

// Controller_ is looked up before the initialisers run, so they can already use Controller() and
// SetControlls.
void GameManager::InitAllBehavior() {
  Controller_ = Player ? Player->gameObject().GetComponent<ControllerInputManager>() : nullptr;
  m_InitAllBehavior.Invoke();
  if (engine::GameObject* bgm = engine::FindGameObjectWithTag("BGM"))
    if (auto* music = bgm->GetComponent<engine::AudioSource>()) music->SetMute(true);
  SwitchToOtherPlayer();
  // The camera and UI are told directly; this class's own ChangeToDriveMode would also touch the
  // body and the car and report car use.
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeToDriveMode(false);
  if (UIManager* ui = UIManager::Instance()) ui->ChangeToDriveMode(false);
  // Off and on again, so the player's components re-register after the switch.
  if (Player) {
    Player->gameObject().SetActive(false);
    Player->gameObject().SetActive(true);
  }
  // Must follow SwitchToOtherPlayer, which sets the hoverboard button by character; this call has
  // the final say, from the chapter data.
  CheckHoverboardTutorial();
}

void GameManager::SetControlls(bool value) {
  if (Controller_) Controller_->CanControl = value;
}


}  // namespace game
