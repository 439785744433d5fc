// CheckpointScriptableData: one checkpoint of a chapter, shared configuration.
// Its completion lives under Name + ChapterNum + CheckpointNum.
#pragma once

#include <string>

#include "game/core/pref_keys.h"

namespace game {

struct CheckpointScriptableData {
  std::string Name;
  int ChapterNum = 0;
  int CheckpointNum = 0;

  std::string Key() const { return keys::Checkpoint(Name, ChapterNum, CheckpointNum); }
  bool IsComplete() const;
  void SetCheckpointCompleteState(bool state) const;
};

}  // namespace game
