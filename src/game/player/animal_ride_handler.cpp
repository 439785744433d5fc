/*
 * Wires the ride buttons to the listed animals and steps a started ride along its path points. A
 * click carries the animal's list index through UnlockedButtonEvents to the start button and on to
 * StartRiding, which copies that animal's points and shows the first. Later CheckpointUpdate calls
 * advance _currentCheckpoint until the points run out. Stored preferences remember the tutorial
 * and the first rides. A separate component arms one button with an index and runs the matching
 * revert events.
 */
#include "game/player/animal_ride_handler.h"

#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_actions.h"
#include "engine/core/scene.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/bk_analytics.h"
#include "game/core/prefs.h"
#include "game/player/player_control.h"
#include "game/core/pref_keys.h"
#include "game/scripting/button_events_assign.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Image>& image, bool visible) {
  if (image) image->gameObject().SetActive(visible);
}

}  // namespace

void RidingAnimalsData::CheckLocksLock() { Show(UnavailableImage, !Available); }

void RidingAnimalsData::ButtonSelected(bool State) {
  Show(SelectedImage, State);
  Show(UnselectedImage, !State);
}

void RidingAnimalsData::SetFirstRidingPref() { Store().SetInt(FirstRidePref, 1); }

void AnimalRideHandler::Start() {
  Init();
  ChooseTrigger();
}

// Goes through the whole list instead of stopping at the first fault, so one run reports every
// ride without a button. AssignButtonEvents skips such rides.
bool AnimalRideHandler::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  for (const RidingAnimalsData& animal : RidingAnimals) {
    if (!animal.RidingAnimalButton) {
      scene.ReportDataError("AnimalRideHandler '" + gameObject().Name() + "': ride '" + animal.Name +
                            "' has no button");
      sound = false;
    }
  }
  return sound;
}

// The two triggers are opposites: the tutorial one is active until the preference holds 1, the
// main one from then on.
void AnimalRideHandler::ChooseTrigger() {
  const bool tutorialDone = Store().GetInt(TutorialPref) == 1;
  if (TriggerAnimalRideTutorial) TriggerAnimalRideTutorial->SetActive(!tutorialDone);
  if (TriggerAnimalRideMain) TriggerAnimalRideMain->SetActive(tutorialDone);
}

void AnimalRideHandler::Init() {
  for (RidingAnimalsData& animal : RidingAnimals) animal.CheckLocksLock();
  // Every button is cleared first so that just the current animal's ends up highlighted.
  AllButtonsSelectedstate(false);
  if (RidingAnimalsData* animal = Current()) animal->ButtonSelected(true);
  AssignButtonEvents();
}

void AnimalRideHandler::AssignButtonEvents() {
  for (int i = 0; i < static_cast<int>(RidingAnimals.size()); ++i) {
    RidingAnimalsData& animal = RidingAnimals[static_cast<std::size_t>(i)];
    if (!animal.RidingAnimalButton) continue;
    engine::SceneEvent<>& click = animal.RidingAnimalButton->onClick;
    // Clearing first keeps a repeated Init from stacking handlers, which would run one click
    // several times.
    click.RemoveAllListeners();
    if (animal.Available) {
      click.AddListener(engine::ShowObject(RidingConfirmPanel));
      // The listener carries the list position, not the animal, so reordering RidingAnimals after
      // this wiring would make a button start a different ride.
      click.AddListener(this, &AnimalRideHandler::UnlockedButtonEvents, i);
    } else {
      click.AddListener(this, &AnimalRideHandler::LockedButtonEvents, i);
    }
  }
}

void AnimalRideHandler::LockedButtonEvents(int index) {
  if (AnimalUnavailablePanel) AnimalUnavailablePanel->SetActive(true);
  if (const RidingAnimalsData* animal = engine::ElementAt(RidingAnimals, index))
    GoogleAnalytics(animal->Name + " ride tapped");
}

void AnimalRideHandler::UnlockedButtonEvents(int index) {
  currentActiveRidingAnimal = index;
  // StartRiding does not reset the checkpoint counter; it relies on this reset to begin at the
  // first point.
  _currentCheckpoint = 0;
  if (!StartRideButton) return;
  // All animals share this start button, so the listener of the previously chosen one has to go
  // before the new index is bound.
  StartRideButton->onClick.RemoveAllListeners();
  StartRideButton->onClick.AddListener(this, &AnimalRideHandler::StartRiding, index);
}

void AnimalRideHandler::StartRiding(int index) {
  RidingAnimalsData* animal = engine::ElementAt(RidingAnimals, index);
  if (!animal) {
    engine::Log::Error("riding: no ridable animal " + std::to_string(index));
    return;
  }
  WalkPathPoints = animal->WalkPathPoints;
  CheckpointUpdate();
  currentActiveRidingAnimal = index;
  animal->AnimalRidingStartEvents.Invoke();
  animal->SetFirstRidingPref();
  GoogleAnalytics(animal->Name + " RideStart");
}

// Shows the point at the counter, then moves the counter on. With three points, the call from
// StartRiding shows point 0, the next two show 1 and 2, and the fourth finds the counter at 3 and
// ends the ride. A null point still uses up its step.
void AnimalRideHandler::CheckpointUpdate() {
  for (const auto& point : WalkPathPoints)
    if (point) point->SetActive(false);
  RidingAnimalsData* animal = Current();
  const std::string name = animal ? animal->Name : std::string();
  if (_currentCheckpoint < static_cast<int>(WalkPathPoints.size())) {
    if (const auto& point = WalkPathPoints[static_cast<std::size_t>(_currentCheckpoint)]) point->SetActive(true);
    GoogleAnalytics(name + " Ride P" + std::to_string(_currentCheckpoint) + " ok");
    ++_currentCheckpoint;
    return;
  }
  GoogleAnalytics(name + "RideEnd");
  if (!animal) return;
  animal->AnimalRidingEndEvents.Invoke();
  // The end events run at each ride end, but FirstRideComplete runs only while this ride's
  // preference is not yet 1. The preference is written before the event, so its listeners already
  // find the ride recorded.
  const std::string rideKey = keys::Ride(name);
  if (Store().GetInt(rideKey) != 1) {
    Store().SetInt(rideKey, 1);
    animal->FirstRideComplete.Invoke();
  }
}

void AnimalRideHandler::AllButtonsSelectedstate(bool state) {
  for (RidingAnimalsData& animal : RidingAnimals) animal.ButtonSelected(state);
}

void AnimalRideHandler::SetAnimalRidingTutorialPref() {
  Store().SetInt(TutorialPref, 1);
  // Choosing again here swaps the triggers at once instead of at the next Start.
  ChooseTrigger();
}

// The message is logged before the analytics call, and an exception from that call is swallowed,
// so a failed report cannot interrupt a ride.
void AnimalRideHandler::GoogleAnalytics(const std::string& msg) {
  engine::Log::Info(msg);
  try {
    BKAnalytics::LogScreen(msg);
  } catch (...) {
  }
}

RidingAnimalsData* AnimalRideHandler::Current() {
  return engine::ElementAt(RidingAnimals, currentActiveRidingAnimal);
}

void AnimalControlRevertToHuman::AssignRevertHumanEvents(int index) {
  if (RevertToHumanButton) {
    RevertToHumanButton->gameObject().SetActive(true);
    // The button serves every index, so the earlier binding is dropped before the new one is
    // added.
    RevertToHumanButton->onClick.RemoveAllListeners();
    RevertToHumanButton->onClick.AddListener(this, &AnimalControlRevertToHuman::RevertPressed, index);
  }
  if (GameProgressManager* zoo = GameProgressManager::Instance()) zoo->PathActive(false);
}

// Index 2 selects the first list entry; one outside the list is refused.
void AnimalControlRevertToHuman::RevertPressed(int index) {
  if (const auto* events = engine::ElementAt(ReverToHuman, index - 2); events && *events)
    (*events)->Events();
  else
    engine::Log::Error("riding: no revert-to-human events for index " + std::to_string(index));
  // The button is hidden and the player's tag set even when the index was refused.
  if (RevertToHumanButton) RevertToHumanButton->gameObject().SetActive(false);
  if (engine::GameObject* body = PlayerObject()) body->SetTag("Player");
}

}  // namespace game
