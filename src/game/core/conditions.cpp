/*
 * The two checks are not opposites: a stored 2 fails both, since one wants exactly 0 and the other
 * exactly 1.
 */
#include "game/core/conditions.h"

#include "engine/prefs/preference_store.h"
#include "game/core/prefs.h"

namespace game {

bool PrefCondition::CheckCondtion() const { return Store().GetInt(PrefName) == 0; }
void PrefCondition::SetConditionTrue() { Store().SetInt(PrefName, 1); }
bool TrackingCondition::CheckCondtion() const { return Store().GetInt(PrefName) == 1; }

}  // namespace game
