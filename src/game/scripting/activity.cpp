#include "game/scripting/activity.h"

#include "game/player/camera_manager.h"
#include "game/scripting/player_control.h"
#include "game/scripting/ui_manager.h"

namespace game {


// Starts switched off: the activity manager decides which mission runs.
void Activity::Awake() { gameObject().SetActive(false); }

void Activity::OnEnable() {
  UI = UIManager::Instance();
  if (PlayerInitPosition) PlacePlayer(*PlayerInitPosition);
  StartRoutine(StartRoutineAfter(OnInitDelayTimer));
}

void Activity::OnActivityInit() { StartRoutine(StartRoutineAfter(OnInitDelayTimer)); }

engine::Routine Activity::StartRoutineAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
  OnInit.Invoke();
}

void Activity::ActivityComplete(float delay) { StartRoutine(CompleteAfter(delay)); }

engine::Routine Activity::CompleteAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  ActivityComplete();
}

void Activity::ActivityComplete() {
  if (UI) UI->MissionComplete(Cash);
  OnComplete.Invoke();
}

void Activity::ActivityFailed() {
  if (UI) UI->MissionFailed();
  OnFailed.Invoke();
}

}  // namespace game
