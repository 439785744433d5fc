// Giving a quest to an enclosure and taking the activities' reports.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/care/random_task_assigner.h"
#include "game/care/rewarded_task.h"
#include "game/care/station_item_select_manger.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace game {

// Every quest needs an unlocked enclosure with at least one adopted animal; the feeding quest also
// needs that enclosure's feeding station. An enclosure without an AnimalsDataManager is turned
// down.
bool RandomTaskAssigner::Eligible(int slot, const AnimalEnlosureObjects& enclosure) const {
  if (!enclosure.GetUnlockedState()) return false;
  if (!enclosure.AnimalsDataManager || !enclosure.AnimalsDataManager->CheckIfAnyAdopted()) return false;
  return slot != kFeeding || enclosure.GetFeeedingStationState();
}

// Upward from a random start, then downward from it: the first enclosure that
// can do the quest gets it.
void RandomTaskAssigner::Search(int slot) {
  RewardedTask* task = Task(slot);
  const int count = static_cast<int>(AnimalEnclosures.size());
  if (!task || count == 0) return;
  const int start = engine::Random::Range(0, count);
  // A quest that is already assigned keeps its enclosure: only its marker and quest line are shown
  // again, plus the station for showering. AssignTo is not reached, so AssignedTaskCount does not
  // grow. A negative stored number falls through to a new search.
  if (task->GetAssignedState() && StoredEnclosure(slot) >= 0) {
    int shown = slot == kShowering ? StoredEnclosure(slot) : LastKnownEnclosure[slot];
    if (slot == kShowering) ActivateStation(slot, shown, true);
    ShowMarker(slot, shown, true);
    if (OnScreen_Obj_Ques) engine::SetActive(engine::ObjectAt(OnScreen_Obj_Ques->Quests, slot), true);
    return;
  }
  auto tryAssign = [&](int e) {
    AnimalEnlosureObjects* enclosure = engine::ObjectAt(AnimalEnclosures, e);
    if (!enclosure || !Eligible(slot, *enclosure)) return false;
    AssignTo(slot, e);
    return true;
  };
  // With five enclosures and a start of 3, the order is 3, 4, then 3, 2, 1, 0. The start is tried
  // twice only when the upward pass found nothing, so the repeat costs one more check and changes
  // nothing.
  for (int e = start; e < count; ++e)
    if (tryAssign(e)) return;
  for (int e = start; e >= 0; --e)
    if (tryAssign(e)) return;
  // Nothing has been stored at this point, so the quest stays unassigned and a later Search can
  // try again.
  engine::Log::Info("quest '" + task->TaskName + "': no enclosure can take it");
}

// Needs a slot that holds a task, since the pointer is used without a test; Search checks that
// before it calls. The flag and the enclosure number are stored together because TaskComplete
// relies on both.
void RandomTaskAssigner::AssignTo(int slot, int enclosure) {
  RewardedTask& task = *Task(slot);
  task.SetAssignedState(true);
  task.SetAssignedEnclosureNumOfTask(enclosure);
  LastKnownEnclosure[slot] = enclosure;
  ++AssignedTaskCount;
  ShowQuestLine(slot, false);
  ActivateIndicators(true);
  ShowMarker(slot, enclosure, true);
  if (auto* skip = engine::ObjectAt(SkipTaskButton, slot)) skip->gameObject().SetActive(true);
  ActivateStation(slot, enclosure, true);
  engine::Log::Info("quest assigned: " + AssignObjectiveText(slot));
}

// Only an assigned quest that is not done yet completes, and only from its own
// enclosure: a missing key reads enclosure 0, so a quest never offered would
// otherwise complete (and pay) from enclosure 0's reports.
void RandomTaskAssigner::TaskComplete(int slot, int enclosureNum) {
  RewardedTask* task = Task(slot);
  // Activities may report again after the quest is done; stopping here keeps the popup and the
  // analytics event to one per completion.
  if (!task || !task->GetAssignedState() || task->GetCompletedState()) return;
  int enclosure = task->GetAssignedEnclosureNumOfTask();
  LastKnownEnclosure[slot] = enclosure;
  // A quest given to enclosure 2 ignores a report from enclosure 4, though the line above has
  // already refreshed the remembered enclosure.
  if (enclosure != enclosureNum) return;
  // Finishing the feeding quest also closes the station's close-up, through the same exit path as
  // its Exit button.
  if (slot == kFeeding)
    if (AnimalEnlosureObjects* target = engine::ObjectAt(AnimalEnclosures, enclosure); target && target->FeedingStation)
      if (auto* station = target->FeedingStation->GetComponentInChildren<StationItemSelectManger>(true))
        station->ExitItemSelection();
  // Must come before SetButtonsStatus, which reads the stored flag to offer the claim button and
  // to fill the chest's bar.
  task->SetCompletedState(true);
  SetButtonsStatus();
  ActivateIndicators(true);
  ShowMarker(slot, enclosure, false);
  if (OnScreen_Obj_Ques) engine::SetActive(engine::ObjectAt(OnScreen_Obj_Ques->QuestCheckbox, slot), true);
  ShowPopup();
  std::string text = AssignObjectiveText(slot);
  engine::Log::Info("quest complete: " + text);
  SendAnalytics(text + " completed");
}

// The label is set while the panel may still be hidden, so it appears with the right text. The
// tween is restarted by its id so that the entrance plays again for each finished quest.
void RandomTaskAssigner::ShowPopup() {
  if (!ObjectiveCompletePopupPanel) return;
  engine::Transform& panel = ObjectiveCompletePopupPanel->transform();
  if (panel.ChildCount() > 0)
    if (auto* label = panel.GetChild(0)->gameObject().GetComponent<engine::Text>()) label->text = "QUEST COMPLETE";
  ObjectiveCompletePopupPanel->SetActive(true);
  if (auto* animation = ObjectiveCompletePopupPanel->GetComponent<engine::TweenAnimation>())
    animation->RestartById("PanelIn");
}

}  // namespace game
