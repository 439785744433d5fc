/*
 * Writes the integer 1 to the current preference store, again on each call.
 */
#include "game/ads/app_tracking.h"

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"

namespace game {

void AppTrackingHandler::SetTracking() {
  engine::PreferenceStore::Current().SetInt(keys::kTrackingSet, 1);
}

}  // namespace game
