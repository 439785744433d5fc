// Timer: a countdown shown as minutes and seconds ("01:00") that runs its end
// events once when it reaches zero. The label's parent object is the timer's
// frame and is shown and hidden with it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Text;
}

namespace game {

class Timer : public engine::Component {
 public:
  float TotalTime = 10;
  float timeRemaining = 0;
  bool timerIsRunning = false;
  engine::Ref<engine::Text> timeText;
  engine::SceneEvent<> OnTimerEndEvents;

  void Update() override;

  void StartTimer(bool state);

  // What the label shows with `seconds` left.
  static std::string Format(float seconds);

 private:
  void DisplayTime(float seconds);
};

}  // namespace game
