// The player's forms (human, dinosaur, riding animal), the hoverboard's mount,
// dismount and boost, and the hoverboard button rules of GameManager.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/prefs.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/camera_manager.h"
#include "game/player/character_controller.h"

namespace game {

namespace {

// Boosting runs at one fixed speed whatever the board's own settings.
constexpr float kBoostSpeed = 20;
// Length of the animation blend into and out of the boost pose; the speed itself changes at once.
constexpr float kBoostFade = 0.5f;

CameraManager* Cameras() { return CameraManager::Instance(); }

}  // namespace

// Covers moving and turning speeds only. The grounder is set separately, so a caller that changes
// form needs both.
void GameManager::ApplySpeeds(const SpeedParameters& speeds) {
  if (!Character_Controller) return;
  Character_Controller->SetRunMovementSpeed_Diff_3(speeds.walkspeed, speeds.runspeed);
  Character_Controller->SetTurningSpeed(speeds.StationaryTurnSpeed, speeds.MovTurnSpeed);
}

// A record that does not replace the grounder gets the default one, so the grounder of the
// previous form does not linger.
void GameManager::ApplyGrounder(const SpeedParameters& speeds) {
  if (!Character_Controller) return;
  Character_Controller->ChangeGrounder(speeds.ReplaceGrounder ? speeds.P_Grounder
                                                              : DefaultGrounder);
}

void GameManager::SetHovering(bool state) {
  if (Character_Controller) Character_Controller->SetHoveringState(state);
}

// An index with no controller leaves the body's present one in place.
void GameManager::SetBodyController(const ControllerList& controllers, int index) {
  if (auto* controller = engine::ElementAt(controllers, index); controller && Player)
    Player->SetController(*controller);
}

// Hides every form's model and shows models[index] on the body, first among
// its siblings so the body's bone lookups find it before the hidden ones.
void GameManager::ShowOnlyModel(const std::vector<Object>& models, int index, const char* form) {
  // The visible model may belong to another form, so the three lists are hidden, not just the one
  // passed in.
  for (auto* list : {&PlayableCharacters, &DinoMeshes, &RidingAnimalsMeshes})
    for (auto& model : *list) SetActive(model, false);
  const Object* model = engine::ElementAt(models, index);
  // Covers an index outside the list and an empty slot in it. The models are already hidden by
  // then, and SelectedCharAnim keeps its earlier value.
  if (!model || !*model) {
    engine::Log::Warning(std::string("GameManager: no ") + form + " " + std::to_string(index));
    return;
  }
  engine::GameObject& chosen = **model;
  SelectedCharAnim = chosen.GetComponent<engine::Animator>();
  chosen.SetActive(true);
  // The body's own animator does the playing, so it needs the avatar of the model now shown. A
  // model without an animator leaves the avatar unchanged.
  if (Player && SelectedCharAnim) Player->SetAvatar(SelectedCharAnim->Avatar());
  chosen.transform().SetAsFirstSibling();
}

// Puts the player into the stored character's form. SwitchCharacter also uses it as a reset before
// applying another form, so a change here reaches every form switch.
void GameManager::SwitchToOtherPlayer() {
  SetActive(HoverBoard, false);
  int index = Store().GetInt(keys::kCharacter);
  HoverboardButtonsCheck(index);
  // Every character walks with the first speed record.
  if (!CharacterSpeed.empty()) ApplySpeeds(CharacterSpeed[0]);
  ShowOnlyModel(PlayableCharacters, index, "playable character");
  // Mounting the hoverboard moves the model away from the body, and this puts it back at the
  // body's origin.
  if (const Object* model = engine::ElementAt(PlayableCharacters, index); model && *model)
    (*model)->transform().SetLocalPosition({0, 0, 0});
  SetBodyController(PlayableCharControllers, index);
  if (Character_Controller) Character_Controller->ChangeGrounder(DefaultGrounder);
  if (CameraManager* cameras = Cameras()) {
    cameras->ChangeCamera(index);
    cameras->CameraResetBack();
    cameras->DefaultStateCamState(true);
  }
  // Read after ShowOnlyModel, which is what sets SelectedCharAnim to the model chosen here.
  const engine::AnimatorController* own =
      SelectedCharAnim ? SelectedCharAnim->Controller() : nullptr;
  CurrentHoverController = own ? own->name : std::string();
  HoverboardButtonsCheckNoPref(index);
}

// First resets to the stored character, then lays the requested form over it, so whatever the form
// lacks falls back to that character. With two dinosaur speed records, for example, index 3 logs a
// warning and keeps the first character speed record. The camera is left to the caller.
void GameManager::SwitchCharacter(const std::vector<SpeedParameters>& speeds,
                                  const std::vector<Object>& models,
                                  const ControllerList& controllers, int index,
                                  const char* form) {
  HoverboardButtonsCheck(index);
  SwitchToOtherPlayer();
  SetActive(HoverBoard, false);
  if (const SpeedParameters* chosen = engine::ElementAt(speeds, index)) {
    ApplySpeeds(*chosen);
    ApplyGrounder(*chosen);
  } else {
    engine::Log::Warning(std::string("GameManager: no speeds for ") + form + " " +
                         std::to_string(index));
  }
  ShowOnlyModel(models, index, form);
  SetBodyController(controllers, index);
  HoverboardButtonsCheckNoPref(index);
}

// The index is not stored, so a later SwitchToOtherPlayer returns to the saved character.
void GameManager::SwitchToOtherPlayerWithIndex(int index) {
  HoverboardButtonsCheck(index);
  SwitchCharacter(CharacterSpeed, PlayableCharacters, PlayableCharControllers, index,
                  "playable character");
  if (const Object* model = engine::ElementAt(PlayableCharacters, index); model && *model)
    (*model)->transform().SetLocalPosition({0, 0, 0});
  // The reset inside SwitchCharacter aimed the camera at the stored character, so it has to be set
  // again for the requested index.
  if (CameraManager* cameras = Cameras()) {
    cameras->ChangeCamera(index);
    cameras->CameraResetBack();
    cameras->DefaultStateCamState(true);
  }
  SetHovering(false);
  SetBodyController(PlayableCharControllers, index);
  HoverboardButtonsCheckNoPref(index);
}

// Dinosaurs share index numbers with characters, and the button rule compares numbers alone:
// dinosaur 1 would get the hoverboard button as character 1 does. The unconditional check
// therefore has to come after the conditional one.
void GameManager::SwitchToDinoWithIndex(int index) {
  HoverboardButtonsCheck(index);
  SetHovering(false);
  SwitchCharacter(DinoMoveSpeed, DinoMeshes, DinoControllers, index, "dinosaur");
  if (CameraManager* cameras = Cameras()) {
    cameras->ChangeCameraDino(index);
    cameras->CameraResetBack();
    cameras->DefaultStateCamState(true);
  }
  SetBodyController(DinoControllers, index);
  HoverboardButtonsCheckNoPref(index);
  HoverboardButtonsCheckNoCondition(index);
  StartRoutine(HideHoverboardButtonsLater());
}

// Scene events may show the buttons again right after the switch; a second
// pass shortly after keeps them hidden while in the dinosaur form.
engine::Routine GameManager::HideHoverboardButtonsLater() {
  // Waits in real time, so a changed time scale does not stretch the delay.
  co_await engine::WaitForSecondsRealtime{0.2f};
  HoverboardButtonsCheckNoCondition(0);
}

// Follows the same steps as the dinosaur switch but ends on the animal's own state camera instead
// of the default one. The unconditional button check is again last, because animal 0 or 1 would
// otherwise pass the character rule.
void GameManager::SwitchToRidingAnimalWithIndex(int index) {
  HoverboardButtonsCheck(index);
  SwitchCharacter(RidingAnimalsMoveSpeed, RidingAnimalsMeshes, RidingAnimalControllers, index,
                  "riding animal");
  if (CameraManager* cameras = Cameras()) {
    cameras->ChangeCameraRidingAnimal(index);
    cameras->CameraResetBack();
    cameras->ChangeStateCamRidingAnimals(index);
  }
  SetActive(HoverboardButton, false);
  SetHovering(false);
  SetBodyController(RidingAnimalControllers, index);
  HoverboardButtonsCheckNoPref(index);
  HoverboardButtonsCheckNoCondition(index);
}

// Mounting changes the current form in place: hover state, model position, speeds and grounder.
// Dismounting runs a complete switch to the stored character, which restores the speeds,
// controller and camera that mounting or boosting may have changed.
void GameManager::ActivateHoverBoard(bool state) {
  int index = Store().GetInt(keys::kCharacter);
  CameraManager* cameras = Cameras();
  const Object* model = engine::ElementAt(PlayableCharacters, index);
  if (state) {
    GoogleAnalytic("Using Hoverboard");
    if (cameras) cameras->CameraBlendModeEaseInOut(true);
    SetHovering(true);
    // Mounting uses a world position, because the board's marker need not share the model's
    // parent; dismounting goes back to a local zero.
    if (model && *model && CharHoverBoardPos)
      (*model)->transform().SetPosition(CharHoverBoardPos->Position());
    ApplySpeeds(HoverBoardSpeedSettings);
    ApplyGrounder(HoverBoardSpeedSettings);
    SetActive(BoostButton, true);
  } else {
    if (cameras) cameras->CameraBlendModeEaseInOut(false);
    SetHovering(false);
    if (cameras) SetActive(cameras->StateCamDefault, true);
    if (model && *model) (*model)->transform().SetLocalPosition({0, 0, 0});
    SwitchToOtherPlayerWithIndex(index);
    // The switch above may have applied a grounder from the character's speed record, and this
    // replaces it with the default.
    if (Character_Controller) Character_Controller->ChangeGrounder(DefaultGrounder);
    SetActive(BoostButton, false);
  }
  engine::Log::Info(CurrentHoverController);
  SetActive(HoverBoard, state);
}

// Walking and running get the same speed during a boost. Ending it restores the board's speeds,
// not the character's, so the call assumes the player is still mounted.
void GameManager::HoverBoardBoost(bool boost) {
  if (Character_Controller) {
    Character_Controller->SetRunMovementSpeed_Diff_3(
        boost ? kBoostSpeed : HoverBoardSpeedSettings.walkspeed,
        boost ? kBoostSpeed : HoverBoardSpeedSettings.runspeed);
  }
  if (Player) Player->CrossFade(boost ? "HoverBoost" : "None", kBoostFade);
}

// Shows the hoverboard button for the listed indices, so 14 shows it and 2 hides it. The other two
// buttons are hidden either way; the boost button comes back when the board is mounted.
void GameManager::HoverboardButtonsCheckNoPref(int index) {
  static constexpr int kHoverboardForms[] = {0, 1, 14, 15, 16, 17};
  bool allowed = std::find(std::begin(kHoverboardForms), std::end(kHoverboardForms), index) !=
                 std::end(kHoverboardForms);
  SetActive(HoverboardButton, allowed);
  if (!allowed) engine::Log::Info("hoverboard button off========================");
  SetActive(hoverboardButtonOff, false);
  SetActive(BoostButton, false);
}

// Until the stored hoverboard tutorial value is 1 the buttons are left as they are, so a form
// switch does not disturb the tutorial through this check.
void GameManager::HoverboardButtonsCheck(int index) {
  if (Store().GetInt(keys::kHoverboardOnTut) == 1) HoverboardButtonsCheckNoPref(index);
}

// The index is ignored, which is why the delayed dinosaur pass can hand in 0.
void GameManager::HoverboardButtonsCheckNoCondition(int /*index*/) {
  engine::Log::Info("hoverboard button off========================");
  SetActive(HoverboardButton, false);
  SetActive(hoverboardButtonOff, false);
  SetActive(BoostButton, false);
}

// Once the chapter is complete the hoverboard button is shown whatever the character index, and
// each tutorial object stays on until its own stored value is 1. Before that only the button is
// hidden and the tutorial objects keep their state.
void GameManager::CheckHoverboardTutorial() {
  if (ZooCh1Data && ZooCh1Data->IsComplete()) {
    SetActive(TutorialHoverboardOn, Store().GetInt(keys::kHoverboardOnTut) != 1);
    SetActive(TutorialBoost, Store().GetInt(keys::kHoverboardBoostTut) != 1);
    SetActive(HoverboardButton, true);
  } else {
    SetActive(HoverboardButton, false);
  }
}

}  // namespace game
