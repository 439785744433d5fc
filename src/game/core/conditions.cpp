#include "game/core/conditions.h"

#include "engine/prefs/preference_store.h"

namespace game {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

bool PrefCondition::CheckCondtion() const { return Store().GetInt(PrefName) == 0; }
void PrefCondition::SetConditionTrue() { Store().SetInt(PrefName, 1); }
bool TrackingCondition::CheckCondtion() const { return Store().GetInt(PrefName) == 1; }

}  // namespace game
