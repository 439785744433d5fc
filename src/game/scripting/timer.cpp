/*
 * Counts down by frame time while running, refreshing the label each frame, and then stops itself
 * and fires the end events.
 */
#include "game/scripting/timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace game {

// Both states refill the time, so starting a running timer begins again from TotalTime.
void Timer::StartTimer(bool state) {
  timeRemaining = TotalTime;
  if (timeText) {
    timeText->gameObject().SetActive(state);
    if (engine::Transform* frame = timeText->transform().Parent())
      frame->gameObject().SetActive(state);
  }
  timerIsRunning = state;
}

void Timer::Update() {
  if (!timerIsRunning) return;
  // Expiry waits for the next frame: 0.01 s left minus a 0.02 s frame still shows 00:00 first.
  if (timeRemaining > 0) {
    timeRemaining -= engine::Time::DeltaTime();
    DisplayTime(timeRemaining);
    return;
  }
  engine::Log::Info("Time has run out!");
  // Stopped before the events, so a listener may start the timer again.
  StartTimer(false);
  OnTimerEndEvents.Invoke();
}

// The shown second is the one being counted down: 9.98 s left reads 00:10.
std::string Timer::Format(float seconds) {
  const float shown = seconds + 1;
  const int minutes = static_cast<int>(std::floor(shown / 60));
  const int secs = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
  return text;
}

void Timer::DisplayTime(float seconds) {
  if (timeText) timeText->text = Format(seconds);
}

}  // namespace game
