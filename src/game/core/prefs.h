// Store(): the preference store the game's progress lives in, for every game
// module (keys: pref_keys.h). Tests swap the store underneath it.
#pragma once

#include "engine/prefs/preference_store.h"

namespace game {

inline engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

}  // namespace game
