// The player's human form and the hoverboard button rules of GameManager.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/camera_manager.h"
#include "game/player/character_controller.h"

namespace game {

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

// Gives a pointer into the list, or null when the index is outside it: with three entries, 2 is
// found while 3 and -1 give null. The pointer holds only until the vector is resized.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void GameManager::ApplySpeeds(const SpeedParameters& speeds) {
  if (!Character_Controller) return;
  Character_Controller->SetRunMovementSpeed_Diff_3(speeds.walkspeed, speeds.runspeed);
  Character_Controller->SetTurningSpeed(speeds.StationaryTurnSpeed, speeds.MovTurnSpeed);
}

// Applies the stored character number to models, animation, speeds and camera. Each part is looked
// up separately, so a missing model or controller skips that part and the rest still runs.
void GameManager::SwitchToOtherPlayer() {
  SetActive(HoverBoard, false);
  int index = Store().GetInt(keys::kCharacter);
  HoverboardButtonsCheck(index);
  // Every character walks with the first speed record.
  if (!CharacterSpeed.empty()) ApplySpeeds(CharacterSpeed[0]);
  // All three groups are switched off first, so the previous form cannot stay visible beside the
  // one chosen below.
  for (auto* list : {&PlayableCharacters, &DinoMeshes, &RidingAnimalsMeshes})
    for (auto& model : *list) SetActive(model, false);

  const engine::Ref<engine::GameObject>* model = At(PlayableCharacters, index);
  // Null means the index is outside the list, while an empty reference means the slot has no
  // model. Both leave every listed model off.
  if (!model || !*model) {
    engine::Log::Warning("GameManager: no playable character " + std::to_string(index));
  } else {
    engine::GameObject& chosen = **model;
    SelectedCharAnim = chosen.GetComponent<engine::Animator>();
    chosen.SetActive(true);
    chosen.transform().SetLocalPosition({0, 0, 0});
    // The visible model supplies the avatar, but Player remains the animator that plays, so it
    // must take over the new skeleton mapping.
    if (Player && SelectedCharAnim) Player->SetAvatar(SelectedCharAnim->Avatar());
    chosen.transform().SetAsFirstSibling();
  }
  // This list is indexed by the same character number as the models, so the two must keep the same
  // order.
  if (auto* controller = At(PlayableCharControllers, index); controller && Player)
    Player->SetController(*controller);
  if (Character_Controller) Character_Controller->ChangeGrounder(DefaultGrounder);
  if (CameraManager* cameras = CameraManager::Instance()) {
    cameras->ChangeCamera(index);
    cameras->CameraResetBack();
    cameras->DefaultStateCamState(true);
  }
  HoverboardButtonsCheckNoPref(index);
}

void GameManager::HoverboardButtonsCheckNoPref(int index) {
  // These are positions in the character list, so reordering that list means updating them too.
  // Index 14 shows the button, index 2 hides it.
  static constexpr int kHoverboardForms[] = {0, 1, 14, 15, 16, 17};
  bool allowed = std::find(std::begin(kHoverboardForms), std::end(kHoverboardForms), index) !=
                 std::end(kHoverboardForms);
  SetActive(HoverboardButton, allowed);
  if (!allowed) engine::Log::Info("hoverboard button off========================");
  SetActive(hoverboardButtonOff, false);
  SetActive(BoostButton, false);
}

// Until the stored tutorial key reads 1, the buttons are left exactly as they were.
void GameManager::HoverboardButtonsCheck(int index) {
  if (Store().GetInt(keys::kHoverboardOnTut) == 1) HoverboardButtonsCheckNoPref(index);
}

// Hides all three buttons for any form; the index is accepted but not used.
void GameManager::HoverboardButtonsCheckNoCondition(int /*index*/) {
  engine::Log::Info("hoverboard button off========================");
  SetActive(HoverboardButton, false);
  SetActive(hoverboardButtonOff, false);
  SetActive(BoostButton, false);
}

void GameManager::CheckHoverboardTutorial() {
  if (ZooCh1Data && ZooCh1Data->IsComplete()) {
    // Each prompt shows until its own key reads 1, so finishing one does not hide the other.
    SetActive(TutorialHoverboardOn, Store().GetInt(keys::kHoverboardOnTut) != 1);
    SetActive(TutorialBoost, Store().GetInt(keys::kHoverboardBoostTut) != 1);
    SetActive(HoverboardButton, true);
  } else {
    SetActive(HoverboardButton, false);
  }
}

}  // namespace game
