/*
 * Sets up the three side quests and shows them in the menu, on the HUD and in the enclosures.
 * Initialize resets the slots and, once the main menu tutorial is done, starts SetUp, which starts
 * AssignOneByOne when a chapter is under way. That routine first brings back stored quests through
 * RestoreAssigned, then calls Search for the remaining slots with a pause before each. The slot
 * number indexes tasks, texts and buttons, while the enclosure number indexes AnimalEnclosures and
 * the marker lists, so the lists in each group must keep the same order.
 */
#include "game/care/random_task_assigner.h"

#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/bk_analytics.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/rewarded_task.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace game {

void RandomTaskAssigner::Start() { Initialize(); }

// Gives null for a slot without a task, so callers have to check the result.
RewardedTask* RandomTaskAssigner::Task(int slot) const { return engine::ObjectAt(AvailableTasks, slot); }

int RandomTaskAssigner::StoredEnclosure(int slot) const {
  RewardedTask* task = Task(slot);
  if (!task) return -1;
  int enclosure = task->GetAssignedEnclosureNumOfTask();
  // With 4 enclosures, 0 to 3 pass and 4 gives -1. AssignOneByOne then treats the quest as
  // unassigned and searches again.
  if (enclosure >= 0 && enclosure < static_cast<int>(AnimalEnclosures.size())) return enclosure;
  engine::Log::Warning("RandomTaskAssigner '" + gameObject().Name() + "': quest '" + task->TaskName +
                       "' is stored for enclosure " + std::to_string(enclosure) + " of " +
                       std::to_string(AnimalEnclosures.size()) + "; ignored");
  return -1;
}

const std::vector<RandomTaskAssigner::Object>& RandomTaskAssigner::Markers(int slot) const {
  if (slot == kFeeding) return FeedingHUDs;
  // Any slot other than feeding and cleaning gets the shower markers.
  return slot == kCleaning ? CleaningHUDs : ShoweringHUDs;
}

void RandomTaskAssigner::ShowMarker(int slot, int enclosure, bool state) {
  if (engine::GameObject* marker = engine::ObjectAt(Markers(slot), enclosure)) marker->SetActive(state);
}

// Cleaning and showering quests switch their enclosure's station; feeding
// uses the station the enclosure already shows.
void RandomTaskAssigner::ActivateStation(int slot, int enclosure, bool state) {
  AnimalEnlosureObjects* target = engine::ObjectAt(AnimalEnclosures, enclosure);
  if (!target || slot == kFeeding) return;
  const auto& station = slot == kCleaning ? target->EnclosureCleaningStation : target->AnimalShowerStation;
  engine::SetActive(station, state);
  // Only switching a cleaning station on goes further, since its garbage cycle has to be set up.
  // Repeating this is harmless to a running cycle, because EnclosureCleaning::Initialize does its
  // setup once per cycle.
  if (slot != kCleaning || !state || !station) return;
  if (auto* cleaning = station->GetComponentInChildren<EnclosureCleaning>(true)) cleaning->Initialize();
}

void RandomTaskAssigner::SendAnalytics(const std::string& event) const {
  if (auto* analytics = AnalyticCallHandler::Instance()) analytics->GoogleAnalytic(event);
}

// A new Initialize replaces the batch being set up: the routines of the last
// one would otherwise assign a second time beside the new ones.
void RandomTaskAssigner::Initialize() {
  // Runs before the tutorial check, so the early return leaves the three slots reading as
  // unavailable.
  for (int slot = 0; slot < kSlots; ++slot) DeactivateSingleTask(slot);
  OnScreenObjectivesAndQuest* hud = OnScreen_Obj_Ques.Get();
  if (Store().GetInt(keys::kMainMenuTutorialComplete) != 1) {
    if (hud) engine::SetActive(hud->QuestPanel, false);
    return;
  }
  if (Store().GetInt(QuestPref) != 1) engine::SetActive(NoQuestsPanel, true);
  StopRoutine(setUpRoutine_);
  StopRoutine(assignRoutine_);
  setUpRoutine_ = StartRoutine(SetUp());
}

engine::Routine RandomTaskAssigner::SetUp() {
  engine::SetActive(NoQuestsPanel, false);
  if (OnScreen_Obj_Ques) engine::SetActive(OnScreen_Obj_Ques->QuestPanel, true);
  co_await engine::NextFrame{};
  // Written before the chapter check, so the batch counts as set up even when no quest can be
  // given yet; a later Initialize then does not turn NoQuestsPanel on.
  Store().SetInt(QuestPref, 1);
  GameProgressManager* zoo = GameProgressManager::Instance();
  // Without a manager or before chapter 1 nothing is assigned, and this routine does not try
  // again; it takes another Initialize.
  if (!zoo || zoo->GetCurrentChapterNumber() <= 0) {
    ActivateIndicators(false);
    co_return;
  }
  assignRoutine_ = StartRoutine(AssignOneByOne(kAssignGap));
  ActivateIndicators(true);
}

// Stored quests come back without a wait; the gap applies only to slots that still need a quest.
// With a gap of 45 and only cleaning stored, feeding is searched after 45 seconds and showering
// after 90.
engine::Routine RandomTaskAssigner::AssignOneByOne(float gap) {
  for (int slot = 0; slot < kSlots; ++slot) RestoreAssigned(slot);
  SetButtonsStatus();
  for (int slot = 0; slot < kSlots; ++slot) {
    RewardedTask* task = Task(slot);
    if (!task || (task->GetAssignedState() && StoredEnclosure(slot) >= 0)) continue;
    co_await engine::WaitForSeconds{gap};
    Search(slot);
    SetButtonsStatus();
  }
  // Refreshes the menu text from the tasks' state after the searches, so slots that are still
  // unassigned keep the text they have.
  for (int slot = 0; slot < kSlots; ++slot)
    if (RewardedTask* task = Task(slot); task && task->GetAssignedState())
      if (auto* line = engine::ObjectAt(ObjectivesText, slot)) line->text = AssignObjectiveText(slot);
}

// Rebuilds the display of one stored quest from its task. A slot without a task, without an
// assignment or with an enclosure number out of range only has its HUD line hidden.
void RandomTaskAssigner::RestoreAssigned(int slot) {
  RewardedTask* task = Task(slot);
  OnScreenObjectivesAndQuest* hud = OnScreen_Obj_Ques.Get();
  int enclosure = task && task->GetAssignedState() ? StoredEnclosure(slot) : -1;
  if (enclosure < 0) {
    if (hud) engine::SetActive(engine::ObjectAt(hud->Quests, slot), false);
    return;
  }
  LastKnownEnclosure[slot] = enclosure;
  if (auto* skip = engine::ObjectAt(SkipTaskButton, slot)) skip->interactable = true;
  bool completed = task->GetCompletedState();
  if (slot == kFeeding) {
    if (!completed) ShowMarker(slot, enclosure, true);
  } else {
    // A finished quest switches its station off, an open one switches it on. Feeding has no
    // station to switch, so its branch handles the marker alone.
    ActivateStation(slot, enclosure, !completed);
    if (!completed) ShowMarker(slot, enclosure, true);
    if (slot == kShowering && !completed)
      engine::Log::Info("activating showering hud number : " + std::to_string(enclosure));
  }
  ShowQuestLine(slot, completed);
  engine::Log::Info("quest restored: " + AssignObjectiveText(slot) + (completed ? " (done)" : ""));
}

// The quest line of the menu and the HUD line carry the quest text; the tick
// says whether it is done.
void RandomTaskAssigner::ShowQuestLine(int slot, bool completed) {
  std::string text = AssignObjectiveText(slot);
  if (auto* line = engine::ObjectAt(ObjectivesText, slot)) line->text = text;
  OnScreenObjectivesAndQuest* hud = OnScreen_Obj_Ques.Get();
  // The menu line is already written at this point, so a missing HUD costs only the HUD part.
  if (!hud) return;
  if (auto* tick = engine::ObjectAt(hud->QuestCheckbox, slot)) tick->SetActive(completed);
  if (auto* label = engine::ObjectAt(hud->QuestsText, slot)) label->text = text;
  if (auto* line = engine::ObjectAt(hud->Quests, slot)) line->SetActive(true);
}

// Looks the enclosure up directly, so a number beyond the list gives an empty text without the
// warning StoredEnclosure logs. For a cleaning quest whose AnimalName is Lion the result is "Clean
// Lion Enclosure".
std::string RandomTaskAssigner::AssignObjectiveText(int slot) const {
  RewardedTask* task = Task(slot);
  AnimalEnlosureObjects* enclosure =
      task ? engine::ObjectAt(AnimalEnclosures, task->GetAssignedEnclosureNumOfTask()) : nullptr;
  if (!enclosure) return "";
  const std::string& name = enclosure->AnimalName();
  switch (slot) {
    case kFeeding: return "Feed " + name + " once.";
    case kCleaning: return "Clean " + name + " Enclosure";
    case kShowering: return "Shower " + name + " once.";
    default: return "";
  }
}

// SetButtonsStatus runs first, so the hiding below has the last word on the skip button and the
// claimed image. The placeholder text stays until the slot is restored or assigned.
void RandomTaskAssigner::DeactivateSingleTask(int slot) {
  SetButtonsStatus();
  if (auto* line = engine::ObjectAt(ObjectivesText, slot)) line->text = "Task currently unavailable.";
  if (auto* skip = engine::ObjectAt(SkipTaskButton, slot)) skip->gameObject().SetActive(false);
  if (auto* claimed = engine::ObjectAt(ClaimedImage, slot)) claimed->gameObject().SetActive(false);
}

void RandomTaskAssigner::ActivateIndicators(bool state) {
  for (const auto& indicator : Indicators) engine::SetActive(indicator, state);
}

// Goes through the whole set and reports each list that is too short instead of stopping at the
// first, so one build shows all the shortfalls. Longer lists pass.
bool RandomTaskAssigner::ValidateSceneData(engine::Scene& scene) const {
  bool sound = true;
  auto need = [&](std::size_t size, std::size_t wanted, const std::string& what) {
    if (size >= wanted) return;
    scene.ReportDataError("RandomTaskAssigner '" + gameObject().Name() + "' has " + std::to_string(size) + " " +
                          what);
    sound = false;
  };
  // Marker lists are indexed by enclosure and the others by slot, hence two required sizes. With 4
  // enclosures and 3 cleaning markers the error reads "has 3 CleaningHUDs for 4 enclosures".
  const std::size_t enclosures = AnimalEnclosures.size();
  need(AvailableTasks.size(), kSlots, "AvailableTasks for 3 quests");
  for (const auto& [list, name] : {std::pair{&FeedingHUDs, "FeedingHUDs"}, std::pair{&CleaningHUDs, "CleaningHUDs"},
                                   std::pair{&ShoweringHUDs, "ShoweringHUDs"}})
    need(list->size(), enclosures, std::string(name) + " for " + std::to_string(enclosures) + " enclosures");
  need(ObjectivesText.size(), kSlots, "ObjectivesText for 3 quests");
  need(SkipTaskButton.size(), kSlots, "SkipTaskButton for 3 quests");
  need(ClaimRewardButton.size(), kSlots, "ClaimRewardButton for 3 quests");
  need(ClaimedImage.size(), kSlots, "ClaimedImage for 3 quests");
  return sound;
}

}  // namespace game
