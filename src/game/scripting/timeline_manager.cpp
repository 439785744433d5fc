/*
 * Runs one cut scene at a time and the dialogue for skipping it. PlayFromTimelines records the
 * director that pausing, resuming and skipping later act on, while isTimeLine separately switches
 * the game between play and cut scene. The skip panel pauses the director, and either cancelling
 * or confirming resumes it.
 */
#include "game/scripting/timeline_manager.h"

#include <algorithm>

#include "engine/anim/animator_controller.h"
#include "engine/camera/camera_state.h"
#include "engine/core/log.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/button.h"
#include "game/core/frame_dispatch.h"
#include "game/session/game_manager.h"
#include "game/player/camera_manager.h"
#include "game/player/player_control.h"
#include "game/scripting/dialogue_manager.h"
#include "game/scripting/timeline_handler.h"
#include "game/scripting/ui_manager.h"

namespace game {

// A 12 s timeline lands at 11.9 and one of 0.05 s at 0. The short rest still plays, so the
// timeline reaches its end by itself.
double TimelineManager::SkipTime(double duration) { return std::max(0.0, duration - 0.1); }

void TimelineManager::Awake() {
  ClaimInstance(this);
  // InitFromGameManager picks one route: Init is queued here, or Start calls it.
  if (InitFromGameManager) FrameDispatch::AddInit(engine::Callback<void()>(this, &TimelineManager::Init));
}

void TimelineManager::Start() {
  if (!InitFromGameManager) Init();
}

void TimelineManager::Init() {
  if (engine::GameObject* player = PlayerObject()) Player = player->GetComponent<TimelineHandler>();
  SkipButtonHandler(false);
  if (SkipPanelButton) {
    // Cleared first so that a repeated Init does not make one click act twice.
    SkipPanelButton->onClick.RemoveAllListeners();
    SkipPanelButton->onClick.AddListener(this, &TimelineManager::SkipPanelOn);
  }
  if (CancelSkipButton) {
    CancelSkipButton->onClick.RemoveAllListeners();
    CancelSkipButton->onClick.AddListener(this, &TimelineManager::CancelSkip);
  }
}

void TimelineManager::PlayFromTimelines(engine::PlayableDirector& director) {
  playableDirector = &director;
  director.gameObject().SetActive(true);
  director.Play();
  if (!SkipButton) return;
  SkipButton->onClick.RemoveAllListeners();
  SkipButton->onClick.AddListener(this, &TimelineManager::SkipCutscene);
}

void TimelineManager::isTimeLine(bool status) {
  // TimelineHandler reads this flag in LateUpdate to decide whether the root follows the model.
  // PlayFromTimelines does not set it.
  IsTimelinePlaying = status;
  if (LIK) LIK->SetEnabled(!status);
  if (Player) Player->IsTimeLine(status);
  // A conversation still open keeps the controls until its end.
  const DialogueManager* dialogue = DialogueManager::Instance();
  if (UIManager* ui = UIManager::Instance(); ui && (status || !dialogue || !dialogue->isDialoging))
    ui->Focus(status);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->ChangeCameraUpdateMode(static_cast<engine::CameraUpdateMethod>(status ? 2 : 0));
}

void TimelineManager::SkipButtonHandler(bool skipable) {
  if (SkipPanelButton) SkipPanelButton->gameObject().SetActive(skipable);
}

// The button is hidden while the panel is open, and CancelSkip brings it back.
void TimelineManager::SkipPanelOn() {
  engine::SetActive(SkipPanel, true);
  SkipButtonHandler(false);
  if (playableDirector) playableDirector->Pause();
}

void TimelineManager::CancelSkip() {
  engine::SetActive(SkipPanel, false);
  SkipButtonHandler(true);
  if (playableDirector) playableDirector->Resume();
}

// The time is set before resuming, so playback continues from the skip point. Unlike CancelSkip,
// this leaves the skip button hidden. Without a game manager the skip still works, but no ad is
// asked for.
void TimelineManager::SkipCutscene() {
  if (playableDirector) playableDirector->SetTime(SkipTime(playableDirector->Duration()));
  engine::SetActive(SkipPanel, false);
  GameManager* gm = GameManager::Instance();
  if (gm) gm->GoogleAnalytic("Skipped Timeline");
  if (playableDirector) playableDirector->Resume();
  if (gm) gm->RewardedAds();
}

// Changes the controller the player's handler falls back on when a timeline ends; the animator
// itself is not touched here.
void TimelineManager::SetRuntimeAnimatorController(
    std::shared_ptr<const engine::AnimatorController> controller) {
  if (Player) Player->SetRuntimeAnimatorController(std::move(controller));
}

}  // namespace game
