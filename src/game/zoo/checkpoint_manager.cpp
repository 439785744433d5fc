/*
 * Runs one story step: starting it reports to analytics, moves the guide and fires the start
 * events, while completing it saves the state and fires the completion events.
 */
#include "game/zoo/checkpoint_manager.h"

#include <string>

#include "engine/prefs/preference_store.h"
#include "game/ads/bk_analytics.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

void CheckpointManager::LoadCheckpoint() {
  if (CheckpointData) {
    const auto& data = *CheckpointData;
    SendAnalytics("CP" + std::to_string(data.CheckpointNum) + " T " + data.Name + " LoadFrom CH" +
                  std::to_string(data.ChapterNum));
  }
  GameProgressManager* zoo = GameProgressManager::Instance();
  // Without a spawn point or a guide the step still starts; the guide just stays as it is.
  if (GuideSpawnPoint && zoo && zoo->Guide) {
    zoo->Guide->SetActive(true);
    zoo->Guide->transform().SetPositionAndRotation(GuideSpawnPoint->transform().Position(),
                                                   GuideSpawnPoint->transform().Rotation());
  }
  OnCheckpontStart.Invoke();
}

void CheckpointManager::CheckpointComplete() {
  // Saved before the events run, so a listener that asks the chapter for its next step finds this
  // one done.
  SetCheckpointCompleteState(true);
  OnCheckpointComplete.Invoke();
}

// A checkpoint without data counts as unfinished, so its chapter cannot get past it.
bool CheckpointManager::GetCheckpointCompleteState() const {
  return CheckpointData && CheckpointData->IsComplete();
}

void CheckpointManager::SetCheckpointCompleteState(bool state) {
  if (CheckpointData) CheckpointData->SetCheckpointCompleteState(state);
}

void CheckpointManager::SendAnalytics(const std::string& event) {
  if (auto* analytics = AnalyticCallHandler::Instance()) analytics->GoogleAnalytic(event);
}

}  // namespace game
