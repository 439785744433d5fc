#include "game/enclosures/multiple_tasks_event.h"

#include "engine/ui/slider.h"

namespace game {

namespace {

constexpr int kSliderSteps = 10;

}  // namespace

void MultipleTasksEvent::Start() {
  if (TaskSlider) {
    TaskSlider->SetRange(0, kSliderSteps);
    TaskSlider->SetValue(DecreaseSlider ? kSliderSteps : 0);
  }
  // Whole steps only: three tasks move the bar by 3 each and stop at 9.
  ChangeValue = TotalTasks > 0 ? static_cast<float>(kSliderSteps / TotalTasks) : 0;
}

void MultipleTasksEvent::TackComplete() {
  ++_taskCompletedCount;
  if (TaskSlider)
    TaskSlider->SetValue(TaskSlider->Value() + (DecreaseSlider ? -ChangeValue : ChangeValue));
  if (_taskCompletedCount >= TotalTasks) On_All_Tasks_Complete.Invoke();
}

}  // namespace game
