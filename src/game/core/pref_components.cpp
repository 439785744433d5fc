/*
 * Ties scene objects to stored preferences. The Start and Awake checks read a value and show or
 * hide objects by it, while the other methods wait to be called and mostly write a value back. The
 * components keep no copy of what they read, so a later change in the store has no effect until a
 * check runs again.
 */
#include "game/core/pref_components.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

// The "or equal" checks test strictly, as stored scenes were tuned against.
void CheckPrefForSceneObject::Init() {
  float stored;
  switch (Pref_Type) {
    case PrefType::Int: stored = static_cast<float>(Store().GetInt(PrefToCheck)); break;
    case PrefType::Float: stored = Store().GetFloat(PrefToCheck); break;
    default: return;
  }
  bool holds = false;
  switch (Condition) {
    case PrefCheckParameters::GreaterThan:
    case PrefCheckParameters::GreaterThanEqualTo: holds = stored > ValueToCheck; break;
    case PrefCheckParameters::LessThan:
    case PrefCheckParameters::LessThanEqualTo: holds = stored < ValueToCheck; break;
    case PrefCheckParameters::EqualTo: holds = stored == ValueToCheck; break;
  }
  // The flag goes straight to SetActive: true shows the object, false hides it.
  if (holds) gameObject().SetActive(DeactivateObject);
}

void PrefConditionCheck::Awake() {
  // This write must come before the read below, which then already sees the 1.
  if (UseChapterData && ZooCh1Data && ZooCh1Data->IsComplete()) Store().SetInt(Pref, 1);
  if (DeactivateOnPrefset && ObjectToControl) ObjectToControl->SetActive(Store().GetInt(Pref) != 1);
}

void PrefConditionCheck::PrefSet(bool /*state*/) { Store().SetInt(Pref, 1); }

void TutorialPrefCheck::Check() {
  // Any nonzero value counts as done. The event runs before the store, so its handlers still read
  // 0.
  if (Store().GetInt(Pref) != 0) return;
  IfFirstTime.Invoke();
  Store().SetInt(Pref, 1);
}

void TutorialPrefCheck::ChangeStatus(int status) { Store().SetInt(Pref, status); }

void SetPRefOfObject::SetPref(int val) {
  Store().SetInt(Pref, val);
  if (DeactivateSceneObject) gameObject().SetActive(false);
}

void CharacterPrefCheck::Awake() {
  int selected = Store().GetInt(keys::kCharacter);
  for (auto& character : Characters)
    if (character) character->SetActive(false);
  if (selected < 0 || selected >= static_cast<int>(Characters.size()) || !Characters[selected]) {
    // An unknown number keeps the first character rather than showing none.
    engine::Log::Warning("CharacterPrefCheck on '" + Name() + "': no character " +
                 std::to_string(selected) + "; showing the first");
    selected = 0;
    // Without a first character to fall back on, all stay hidden.
    if (Characters.empty() || !Characters[0]) return;
  }
  engine::GameObject& chosen = *Characters[static_cast<std::size_t>(selected)];
  chosen.transform().SetAsFirstSibling();
  chosen.SetActive(true);
}

}  // namespace game
