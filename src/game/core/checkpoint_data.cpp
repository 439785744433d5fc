/*
 * Completion is read from and written to the preference store on each call, so records with equal
 * keys share one state.
 */
#include "game/core/checkpoint_data.h"

#include "engine/prefs/preference_store.h"

namespace game {

bool CheckpointScriptableData::IsComplete() const {
  return engine::PreferenceStore::Current().GetInt(Key()) == 1;
}

void CheckpointScriptableData::SetCheckpointCompleteState(bool state) const {
  engine::PreferenceStore::Current().SetInt(Key(), state ? 1 : 0);
}

}  // namespace game
