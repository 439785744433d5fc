/*
 * Raises a count and redraws its label on each TaskDone call, then hands completion to a delayed
 * routine.
 */
#include "game/enclosures/counter.h"

#include <string>

#include "engine/ui/text.h"
#include "game/scripting/activity_manager.h"

namespace game {

namespace {

constexpr int kAnimals = 3;
constexpr float kCompleteDelay = 4;

}  // namespace

void Counter::Start() { Refresh(); }

void Counter::Refresh() {
  if (countTxt)
    countTxt->text = "Animals : " + std::to_string(count) + "/" + std::to_string(kAnimals);
}

void Counter::TaskDone() {
  ++count;
  Refresh();
  // The third call shows "Animals : 3/3" at once, while the activity itself stays current until
  // the delay has passed.
  if (count >= kAnimals) StartRoutine(CompleteActivityLater());
}

engine::Routine Counter::CompleteActivityLater() {
  co_await engine::WaitForSeconds{kCompleteDelay};
  if (auto* activities = ActivityManager::Instance()) activities->CurrentActivityComplete();
}

}  // namespace game
