/*
 * Leads the player through the feeding station by showing one group of buttons at a time: pick and
 * exit, then browse and select, then use or discard. Enabling the component resets the view and
 * rebinds the buttons; after that, each handler hides its group and in most cases a timed routine
 * brings up the next. ItemInViewIndex ties the steps together, as it picks the close-up camera
 * while browsing and becomes SelectedItemIndex on selection. Whether a button is visible and
 * whether it can be pressed are handled separately, so showing a group does not unlock it.
 */
#include "game/care/station_item_select_manger.h"

#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/element_at.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/player/camera_manager.h"
#include "game/player/player_control.h"
#include "game/scripting/instance_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

// The report text in ValidateSceneData spells this number out, so change both together.
constexpr int kEatingBlock = 3;

void ShowCam(const engine::Ref<engine::VirtualCamera>& camera, bool state) {
  if (camera) camera->gameObject().SetActive(state);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool state) {
  if (button) button->gameObject().SetActive(state);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool state) {
  if (button) button->interactable = state;
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool state) {
  for (const auto& object : objects) engine::SetActive(object, state);
}

}  // namespace

void StationItemSelectManger::OnEnable() {
  Init();
  if (IM) IM->CameraBlend(true);
  OnStart.Invoke();
  AssignListeners();
}

void StationItemSelectManger::OnDisable() {
  ShowCam(IdleView, false);
  // Switching off one close-up camera is enough, since ActivateCam turns the others off before it
  // turns one on.
  if (auto* camera = engine::ObjectAt(POV_Cams, ItemInViewIndex)) camera->gameObject().SetActive(false);
  StartButtonsState(false);
  SelectItemButtonsState(false);
}

void StationItemSelectManger::Init() {
  StartButtonsState(true);
  SelectItemButtonsState(false);
  UseItemButtonsState(false);
  // Browsing starts in the middle: index 1 of three items, index 2 of four.
  ItemInViewIndex = static_cast<int>(Items.size()) / 2;
  ShowAll(Items, false);
  for (const auto& camera : POV_Cams) ShowCam(camera, false);
  ShowAll(Hands, KeepHandsActive);
  ShowCam(IdleView, true);
}

void StationItemSelectManger::AssignListeners() {
  AllButtonsInteractionState(false);
  using Handler = void (StationItemSelectManger::*)();
  const std::pair<engine::Ref<engine::Button>*, Handler> bindings[] = {
      {&NextItemButton, &StationItemSelectManger::NextItem},
      {&PreviousItemButton, &StationItemSelectManger::PreviousItem},
      {&SelectItemButton, &StationItemSelectManger::SelectItem},
      {&UseItemButton, &StationItemSelectManger::UseItem},
      {&DiscardItemButton, &StationItemSelectManger::DiscardItem},
      {&PickItemButton, &StationItemSelectManger::PickItem},
      {&ExitButton, &StationItemSelectManger::ExitTask}};
  for (const auto& [button, handler] : bindings) {
    // Listeners are cleared first because this runs on every enable. Without that, the second
    // visit would call each handler twice, and one press of Next would move two items. Listeners
    // added to these buttons elsewhere are dropped as well.
    if (!*button) continue;
    (*button)->onClick.RemoveAllListeners();
    (*button)->onClick.AddListener(this, handler);
  }
  AllButtonsInteractionState(true);
}

void StationItemSelectManger::PickItem() {
  OnPickItem.Invoke();
  StartRoutine(PickItemDelay(2));
}

// The browse buttons appear only after the wait, when the close-up camera has had its time. The
// index is not reset here, so picking again after a use returns to the item last viewed.
engine::Routine StationItemSelectManger::PickItemDelay(float time) {
  StartButtonsState(false);
  ShowCam(IdleView, false);
  ActivateCam(ItemInViewIndex);
  co_await engine::WaitForSeconds{time};
  SelectItemButtonsState(true);
  BrowseLocks();
}

void StationItemSelectManger::NextItem() { Browse(+1); }
void StationItemSelectManger::PreviousItem() { Browse(-1); }

// The index never leaves the item list, also where the middle item is the
// last one (two items) and Next is live before the first lock.
void StationItemSelectManger::Browse(int step) {
  int next = ItemInViewIndex + step;
  // With three items, Next from index 2 would give 3 and is refused before the index, the camera
  // or the buttons change.
  if (next < 0 || next >= static_cast<int>(Items.size())) return;
  ItemInViewIndex = next;
  StartRoutine(DisableUIWait(1));
  ActivateCam(ItemInViewIndex);
}

// Locks every button for the wait, so a second press cannot start an overlapping one. Unlocking
// frees both arrows, so BrowseLocks has to come after it.
engine::Routine StationItemSelectManger::DisableUIWait(float time) {
  AllButtonsInteractionState(false);
  co_await engine::WaitForSeconds{time};
  AllButtonsInteractionState(true);
  BrowseLocks();
}

// Only locks and never unlocks, so the arrows must be enabled before it when the index has moved
// away from an end. With three items, index 2 locks Next; with a single item, both arrows are
// locked.
void StationItemSelectManger::BrowseLocks() {
  if (ItemInViewIndex <= 0)
    SetInteractable(PreviousItemButton, false);
  if (ItemInViewIndex >= static_cast<int>(Items.size()) - 1)
    SetInteractable(NextItemButton, false);
}

void StationItemSelectManger::ActivateCam(int index) {
  for (const auto& camera : POV_Cams) ShowCam(camera, false);
  if (auto* camera = engine::ObjectAt(POV_Cams, index)) camera->gameObject().SetActive(true);
}

void StationItemSelectManger::SelectItem() {
  SelectItemButtonsState(false);
  SelectedItemIndex = ItemInViewIndex;
  ShowAll(Items, false);
  if (auto* item = engine::ObjectAt(Items, SelectedItemIndex)) item->SetActive(true);
  if (!ItemsAnimalEating.empty()) {
    ShowAll(ItemsAnimalEating, false);
    // Shows the chosen food once per block: with six entries and item 1 selected, entries 1 and 4
    // appear. The division drops an incomplete last block, so seven entries still make two blocks.
    int blocks = static_cast<int>(ItemsAnimalEating.size()) / kEatingBlock;
    for (int block = 0; block < blocks; ++block)
      engine::SetActive(ItemsAnimalEating[block * kEatingBlock + SelectedItemIndex], true);
  }
  ItemPickHandsState(false);
  if (auto* hand = engine::ObjectAt(Hands, SelectedItemIndex)) hand->SetActive(true);
  OnItemSelect.Invoke();
  StartRoutine(SelectItemDelay(2));
}

// The time is waited twice: with 2 seconds, the idle view returns after 2 and the use and discard
// buttons appear after 4.
engine::Routine StationItemSelectManger::SelectItemDelay(float time) {
  co_await engine::WaitForSeconds{time};
  for (const auto& camera : POV_Cams) ShowCam(camera, false);
  ShowCam(IdleView, true);
  co_await engine::WaitForSeconds{time};
  UseItemButtonsState(true);
}

void StationItemSelectManger::UseItem() {
  UseItemButtonsState(false);
  // The start buttons come back once ItemUseTime seconds have passed, so the player can then pick
  // again or leave.
  StartRoutine(UseItemDelay(static_cast<float>(ItemUseTime)));
  OnUseItem.Invoke();
}

engine::Routine StationItemSelectManger::UseItemDelay(float time) {
  co_await engine::WaitForSeconds{time};
  StartButtonsState(true);
}

void StationItemSelectManger::DiscardItem() {
  SelectItemButtonsState(true);
  UseItemButtonsState(false);
  ShowCam(IdleView, false);
  // The camera and the index are both put back to the middle. They match because ValidateSceneData
  // requires as many cameras as items.
  ActivateCam(static_cast<int>(POV_Cams.size()) / 2);
  ItemInViewIndex = static_cast<int>(Items.size()) / 2;
  // Discarding can follow a selection made at either end of the list, so the old arrow lock is
  // lifted before the locks are worked out for the middle item.
  AllButtonsInteractionState(true);
  BrowseLocks();
  OnDiscardItem.Invoke();
}

// Reached from the Exit button and, through ExitItemSelection, when the feeding quest completes.
void StationItemSelectManger::ExitTask() {
  if (IM) IM->CameraBlend(false);
  if (KeepHandsActive) {
    // Brings back entry 0, the resting hands, which selecting another item had hidden.
    if (!Hands.empty()) engine::SetActive(Hands.front(), true);
  } else {
    ItemPickHandsState(false);
  }
  OnExit.Invoke();
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
  SetKeeperOnHoverboard(false);
  SwitchKeeperToHuman();
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->PathActive(true);
}

void StationItemSelectManger::AllButtonsInteractionState(bool state) {
  for (auto* button : {&PickItemButton, &ExitButton, &NextItemButton, &PreviousItemButton, &SelectItemButton,
                       &UseItemButton, &DiscardItemButton})
    SetInteractable(*button, state);
}

void StationItemSelectManger::StartButtonsState(bool state) {
  ShowButton(PickItemButton, state);
  ShowButton(ExitButton, state);
}

void StationItemSelectManger::SelectItemButtonsState(bool state) {
  ShowButton(NextItemButton, state);
  ShowButton(PreviousItemButton, state);
  ShowButton(SelectItemButton, state);
}

void StationItemSelectManger::UseItemButtonsState(bool state) {
  ShowButton(UseItemButton, state);
  ShowButton(DiscardItemButton, state);
}

void StationItemSelectManger::ItemPickHandsState(bool state) { ShowAll(Hands, state); }

// Collects every problem instead of stopping at the first, so one run reports them all.
bool StationItemSelectManger::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  auto report = [&](const std::string& what) {
    scene.ReportDataError("StationItemSelectManger '" + gameObject().Name() + "' " + what);
    sound = false;
  };
  const std::size_t items = Items.size();
  if (items == 0) report("has no Items");
  auto sameLength = [&](std::size_t size, const char* list) {
    if (size != items)
      report("has " + std::to_string(size) + " " + list + " for " + std::to_string(items) + " Items");
  };
  sameLength(Hands.size(), "Hands");
  sameLength(POV_Cams.size(), "POV_Cams");
  // With four items and six eating entries, selecting item 3 would show entry 3, which belongs to
  // the second block, and then reach for entry 6, past the end of the list.
  if (!ItemsAnimalEating.empty() && items > kEatingBlock)
    report("has " + std::to_string(items) + " Items but ItemsAnimalEating blocks hold 3");
  if (!IdleView) report("has no IdleView");
  return sound;
}

}  // namespace game
