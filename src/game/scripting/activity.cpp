/*
 * Runs a mission from being switched on to its result. Enabling fetches the UI, places the player
 * and starts a delayed coroutine that resets the camera and fires OnInit. Completion, at once or
 * after a delay, and failure each notify the UI, fire their event and log a screen.
 */
#include "game/scripting/activity.h"

#include <string>

#include "engine/core/log.h"
#include "game/ads/bk_analytics.h"
#include "game/player/camera_manager.h"
#include "game/player/player_control.h"
#include "game/scripting/ui_manager.h"

namespace game {

// A mission's start, completion and failure as screen events; analytics
// failing never stops the mission.
static void LogScreen(const std::string& text) {
  try {
    BKAnalytics::LogScreen(text);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

// Starts switched off: the activity manager decides which mission runs.
void Activity::Awake() { gameObject().SetActive(false); }

void Activity::OnEnable() {
  UI = UIManager::Instance();
  if (PlayerInitPosition) PlacePlayer(*PlayerInitPosition);
  LogScreen(gameObject().Name() + " Activity Start");
  StartRoutine(StartRoutineAfter(OnInitDelayTimer));
}

// Repeats the delayed start, with its camera reset and OnInit, but does not place the player
// again.
void Activity::OnActivityInit() { StartRoutine(StartRoutineAfter(OnInitDelayTimer)); }

engine::Routine Activity::StartRoutineAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
  OnInit.Invoke();
}

void Activity::ActivityComplete(float delay) { StartRoutine(CompleteAfter(delay)); }

engine::Routine Activity::CompleteAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  // The overload without a delay does the work; UI and OnComplete are not touched until the wait
  // is over.
  ActivityComplete();
}

void Activity::ActivityComplete() {
  if (UI) UI->MissionComplete(Cash);
  OnComplete.Invoke();
  LogScreen(gameObject().Name() + " Activity Completed");
}

void Activity::ActivityFailed() {
  if (UI) UI->MissionFailed();
  LogScreen(gameObject().Name() + " Activity Failed");
  OnFailed.Invoke();
}

}  // namespace game
