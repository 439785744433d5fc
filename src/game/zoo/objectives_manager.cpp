/*
 * Keeps a chapter's objectives in stored flags and redraws the HUD from them. Enabling the
 * component checks the flags, fills the lines and refreshes them once more a little later.
 * ObjectiveComplete stores a flag first, then checks the list again, fires the all-done event when
 * nothing is open and shows the popup. The check can itself complete objectives from the
 * enclosure's state, so the two methods call each other; the flag stored beforehand is what stops
 * the same objective from completing again.
 */
#include "game/zoo/objectives_manager.h"

#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/bk_analytics.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/interactive_hud.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace game {

namespace {

// Gives null for an empty reference or an object without children, so callers need a single test.
engine::GameObject* FirstChild(const engine::Ref<engine::GameObject>& object) {
  if (!object || object->transform().ChildCount() == 0) return nullptr;
  return &object->transform().GetChild(0)->gameObject();
}

engine::Text* FirstChildText(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* child = FirstChild(object);
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

constexpr float kLateTextRefresh = 2;

}  // namespace

std::string ObjectivesManager::Key(int index) const {
  return keys::Objective(ChapterNumber, ObjectivePref, index);
}

bool ObjectivesManager::IsObjectiveComplete(int index) const {
  return Store().GetInt(Key(index)) != 0;
}

void ObjectivesManager::OnEnable() {
  // Only grows the list, so checks configured beyond the number of text lines are kept.
  if (ObjectiveChecks.size() < Objectives_Text.size()) ObjectiveChecks.resize(Objectives_Text.size());
  Iniitalize();
}

void ObjectivesManager::Iniitalize() {
  CheckAllObjectives();
  TextUpdate();
  SendAnalytics(std::string(ZooTypeName(ZooType)) + " CH " + std::to_string(ChapterNumber) +
                " Start");
  TextUpdate();
  // The delay runs in real time, so the late refresh comes even while game time is stopped.
  StartRoutine(RefreshTextLater());
}

engine::Routine ObjectivesManager::RefreshTextLater() {
  co_await engine::WaitForSecondsRealtime{kLateTextRefresh};
  TextUpdate();
}

// Each automatic completion stores one more key before it looks again, so the
// nesting through ObjectiveComplete ends.
void ObjectivesManager::TryAutomaticCompletions() {
  GameProgressManager* zoo = GameProgressManager::Instance();
  if (!zoo) return;
  const auto* slot = engine::ElementAt(zoo->AnimalEnlosureObjects, enclosureNumber);
  if (!slot || !*slot) return;
  // Keeps its own reference instead of the pointer into the zoo's list: ObjectiveComplete fires
  // scene events, which may change that list or remove the enclosure. That is also why the
  // reference is tested again before the later steps.
  engine::Ref<AnimalEnlosureObjects> enclosure = *slot;
  // The positions 0, 1 and 2 are fixed, so a chapter's Objectives must begin with buying, adopting
  // and the feeding station, in that order.
  if (enclosure->GetUnlockedState()) ObjectiveComplete(0);
  if (enclosure && enclosure->AnimalsDataManager &&
      enclosure->AnimalsDataManager->CheckIfAnyAdopted())
    ObjectiveComplete(1);
  if (enclosure && enclosure->GetFeeedingStationState()) ObjectiveComplete(2);
}

void ObjectivesManager::CheckAllObjectives() {
  for (int i = 0; i < static_cast<int>(Objectives.size()); ++i) {
    bool checked = IsObjectiveComplete(i);
    if (!checked) TryAutomaticCompletions();
    if (i < static_cast<int>(ObjectiveChecks.size())) ObjectiveChecks[i] = checked;
    if (const auto* box = engine::ElementAt(Checkboxes, i))
      if (engine::GameObject* mark = FirstChild(*box)) mark->SetActive(checked);
  }
  // Puts the first open objective on screen and stops there. With stored flags 1, 0, 0 it shows
  // Objectives[1]. When none is open, the on-screen text is left unchanged.
  for (int i = 0; i < static_cast<int>(Objectives.size()); ++i) {
    if (IsObjectiveComplete(i)) continue;
    if (OnScreen_Obj_Ques) {
      if (OnScreen_Obj_Ques->ObjectiveText) OnScreen_Obj_Ques->ObjectiveText->text = Objectives[i];
      engine::SetActive(OnScreen_Obj_Ques->ObjectiveCheckbox, false);
    }
    break;
  }
  TextUpdate();
}

// Hides the lines and their boxes first, then shows one per objective, so spare lines stay hidden:
// five lines with three objectives leave the last two off.
void ObjectivesManager::TextUpdate() {
  for (int k = 0; k < static_cast<int>(Objectives_Text.size()); ++k) {
    engine::SetActive(Objectives_Text[k], false);
    if (const auto* box = engine::ElementAt(Checkboxes, k)) engine::SetActive(*box, false);
    if (k < static_cast<int>(ObjectiveChecks.size())) ObjectiveChecks[k] = false;
  }
  for (int i = 0; i < static_cast<int>(Objectives.size()); ++i) {
    const auto* line = engine::ElementAt(Objectives_Text, i);
    if (!line) break;  // reported when the scene was built
    engine::SetActive(*line, true);
    if (const auto* box = engine::ElementAt(Checkboxes, i)) engine::SetActive(*box, true);
    if (engine::Text* label = FirstChildText(*line)) label->text = Objectives[i];
  }
  DirectionsButtonFunctionality();
}

void ObjectivesManager::ObjectiveComplete(int index) {
  // An objective already stored as 1 skips the popup, the event and the analytics; only the texts
  // are refreshed.
  if (Store().GetInt(Key(index)) != 1) {
    Store().SetInt(Key(index), 1);
    CheckAllObjectives();
    CheckIfAllObjectivesDone();
    TextUpdate();
    ShowCompletePopup();
    // An index outside Objectives is reported by its number: index 7 in chapter 2 ends the event
    // with "CH2 Ob 7C".
    const std::string* text = engine::ElementAt(Objectives, index);
    SendAnalytics(std::string(ZooTypeName(ZooType)) + " CH" + std::to_string(ChapterNumber) +
                  " Ob " + (text ? *text : std::to_string(index)) + "C");
  }
  TextUpdate();
}

void ObjectivesManager::ShowCompletePopup() {
  if (!ObjectiveCompletePopupPanel) return;
  if (engine::Text* label = FirstChildText(ObjectiveCompletePopupPanel))
    label->text = "OBJECTIVE COMPLETE";
  ObjectiveCompletePopupPanel->SetActive(true);
  RestartPopupAnimation();
}

// Counts from the store on each call, so the event fires again whenever this runs with everything
// done, as through ReloadThis; listeners must bear repeats. An empty list counts as done, since 0
// equals 0.
void ObjectivesManager::CheckIfAllObjectivesDone() {
  int done = 0;
  for (int i = 0; i < static_cast<int>(Objectives.size()); ++i) done += IsObjectiveComplete(i) ? 1 : 0;
  if (done == static_cast<int>(Objectives.size())) On_All_Objectives_Complete.Invoke();
  TextUpdate();
}

// Clears only the stored flag; the HUD follows at the next check, for example through ReloadThis.
// One of the first three completes again at that check if the enclosure still meets its condition.
void ObjectivesManager::ObjectiveReset(int index) { Store().SetInt(Key(index), 0); }

void ObjectivesManager::ReloadThis() {
  CheckAllObjectives();
  CheckIfAllObjectivesDone();
  TextUpdate();
}

void ObjectivesManager::DirectionsButtonFunctionality() {
  if (!DirectionsButton) return;
  // TextUpdate calls this on every refresh, so without the clearing one press would run the
  // handler many times.
  DirectionsButton->onClick.RemoveAllListeners();
  DirectionsButton->onClick.AddListener([self = engine::Ref<ObjectivesManager>(this)] {
    if (!self) return;
    if (self->EnclosureInteractiveHUD) self->EnclosureInteractiveHUD->ButtonFuncitonality();
    if (auto* zoo = GameProgressManager::Instance())
      engine::SetActive(zoo->ObjectiveCompletePanel, false);
  });
}

bool ObjectivesManager::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  // Records a failure without leaving, so one run reports both lists. Longer lists pass: four
  // lines for three objectives are sound, two are reported.
  auto need = [&](std::size_t size, const char* list) {
    if (size >= Objectives.size()) return;
    scene.ReportDataError("ObjectivesManager '" + gameObject().Name() + "' has " +
                          std::to_string(size) + " " + list + " for " +
                          std::to_string(Objectives.size()) + " objectives");
    sound = false;
  };
  need(Objectives_Text.size(), "HUD lines");
  need(Checkboxes.size(), "check boxes");
  return sound;
}

// Needs ObjectiveCompletePopupPanel to be set; ShowCompletePopup tests it before calling.
void ObjectivesManager::RestartPopupAnimation() {
  if (auto* animation = ObjectiveCompletePopupPanel->GetComponent<engine::TweenAnimation>())
    animation->RestartById("PanelIn");
}

void ObjectivesManager::SendAnalytics(const std::string& event) {
  if (auto* analytics = AnalyticCallHandler::Instance()) analytics->GoogleAnalytic(event);
}

}  // namespace game
