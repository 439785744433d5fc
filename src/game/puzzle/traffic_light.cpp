/*
 * Animates the prop from timers that Update checks every frame, plus taps that arrive through Tap.
 * Both kinds of turn are animator triggers, while a light flickers by swapping its coloured object
 * for the grey one.
 */
#include "game/puzzle/traffic_light.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game::puzzle {

void TrafficLight::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void TrafficLight::Tap() {
  const float now = static_cast<float>(engine::Time::ElapsedTime());
  // A refused tap leaves the timestamp alone, so quick tapping does not prolong the wait. The
  // initial -1000 lets the very first tap through.
  if (now - lastTimeTap < 2) return;
  lastTimeTap = now;
  ++taps_;
  Trigger(tapRotationTriggerId);
}

void TrafficLight::Update() {
  const float now = static_cast<float>(engine::Time::ElapsedTime());
  if (now - lastTimeLightFlicked >= 5) {
    // Restarted before the draw, so a draw that yields no flicker also waits another 5 s.
    lastTimeLightFlicked = now;
    if (engine::Random::Value() >= 0.5f) {
      if (engine::Random::Value() > 0.66f)
        StartRoutine(Flicker(topColoredLight, topGrayLight));
      else if (engine::Random::Value() > 0.33f)
        StartRoutine(Flicker(middleColoredLight, middleGrayLight));
      else
        StartRoutine(Flicker(bottomColoredLight, bottomGrayLight));
    }
  }
  // A slight turn that falls due within 2 s of a tap is held back, not dropped: its timer is
  // untouched, so it gets its draw once the 2 s are over.
  if (now - lastTimeSlightRotation >= 10 && now - lastTimeTap >= 2) {
    lastTimeSlightRotation = now;
    if (engine::Random::Value() >= 0.5f) Trigger(slightRotationTriggerId);
  }
}

engine::Routine TrafficLight::Flicker(engine::Ref<engine::GameObject> colored,
                                      engine::Ref<engine::GameObject> gray) {
  engine::SetActive(colored, false);
  engine::SetActive(gray, true);
  co_await engine::WaitForSeconds(1);
  engine::SetActive(colored, true);
  engine::SetActive(gray, false);
}

}  // namespace game::puzzle
