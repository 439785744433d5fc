// CheckpointManager: one story step of a chapter. Starting it places the guide
// and runs its start events; completing it stores the checkpoint key and runs
// its completion events, which the scene wires to whatever comes next.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/checkpoint_data.h"

namespace game {

class CheckpointManager : public engine::Component {
 public:
  std::shared_ptr<const CheckpointScriptableData> CheckpointData;
  engine::Ref<engine::GameObject> GuideSpawnPoint;
  engine::SceneEvent<> OnCheckpontStart;
  engine::SceneEvent<> OnCheckpointComplete;

  void LoadCheckpoint();
  void CheckpointComplete();
  bool GetCheckpointCompleteState() const;
  void SetCheckpointCompleteState(bool state);

 private:
  void SendAnalytics(const std::string& event);
};

}  // namespace game
