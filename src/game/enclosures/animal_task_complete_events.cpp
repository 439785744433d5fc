/*
 * Polls a stored task counter and fires an event when it reaches a target fixed in Start. Update
 * drives CheckTaskStatus, which rereads the counter for the chosen task and compares it. The
 * target is not stored, so each Start sets a new one from the count at that time.
 */
#include "game/enclosures/animal_task_complete_events.h"

#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_enclosure.h"

namespace game {

namespace {

constexpr long kCheckEveryFrames = 15;

}  // namespace

void AnimalTaskCompleteEvents::Start() {
  UpdateCurrentTaskCount();
  Check = true;
  // Needs the count read just above: with 4 feedings stored and a TaskRepeatCount of 3, the target
  // is 7.
  TargetTaskCount = TaskRepeatCount + currentTaskCount;
}

void AnimalTaskCompleteEvents::Update() {
  if (Check && engine::Time::FrameCount() % kCheckEveryFrames == 0) CheckTaskStatus();
}

// A task type outside the four known ones leaves the count as it was.
void AnimalTaskCompleteEvents::UpdateCurrentTaskCount() {
  const std::string name = Animal ? Animal->AnimalName : std::string();
  std::string key;
  switch (Task) {
    case TaskType::FeedAnimal: key = keys::FeedCount(name); break;
    case TaskType::PlayWithToy: key = keys::PlayingCount(name); break;
    case TaskType::SpecialInteraction: key = keys::SpecialInteractionCount(name); break;
    case TaskType::AnimalControl: key = keys::AnimalControlCount(name); break;
    default: return;
  }
  currentTaskCount = engine::PreferenceStore::Current().GetInt(key);
}

void AnimalTaskCompleteEvents::CheckTaskStatus() {
  UpdateCurrentTaskCount();
  if (currentTaskCount < TargetTaskCount) return;
  // Polling is switched off before the listeners run, so Update does not fire the event again.
  Check = false;
  On_Task_Complete.Invoke();
}

}  // namespace game
