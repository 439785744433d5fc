/*
 * Starts a coroutine on each enable that waits, reads the preference and switches its own object
 * on or off.
 */
#include "game/customization/check_if_im_selected.h"

#include "engine/prefs/preference_store.h"

namespace game {

void CheckIfImSelected::OnEnable() { StartRoutine(CheckAfterDelay()); }

engine::Routine CheckIfImSelected::CheckAfterDelay() {
  co_await engine::WaitForSeconds{Delay};
  bool selected = engine::PreferenceStore::Current().GetInt(MyPref) == TrueState;
  gameObject().SetActive(selected);
}

}  // namespace game
