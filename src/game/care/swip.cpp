/*
 * Turns one finger's travel, or a key press, into one of four scene events. Each frame the keys
 * are polled first, then the single touch is tracked: its start is kept from the first phase, and
 * the end is compared with it when the finger lifts. The swipe flags gate touch gestures only,
 * since keys invoke the events directly.
 */
#include "game/care/swip.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/device_facts.h"

namespace game {

// Multiplying first keeps the whole-number division from rounding the share to zero: a height of
// 1080 gives 162.
void Swip::Start() { dragDistance = engine::DeviceFacts::Current().screenHeight * 15 / 100; }

void Swip::Keys() {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::Space)) UpSwipe_Event.Invoke();
  if (Input::GetKeyDown(Key::KeypadEnter)) Down_Swipe_Event.Invoke();
  if (Input::GetKeyDown(Key::P)) swipeLeftEvents.Invoke();
  if (Input::GetKeyDown(Key::O)) swipeRightEvents.Invoke();
}

void Swip::Update() {
  Keys();
  // Two fingers are a pinch or a slip, not a swipe.
  if (engine::Input::TouchCount() != 1) return;
  const engine::Touch& touch = engine::Input::GetTouch(0);
  const engine::Vector3 at{touch.position.x, touch.position.y, 0};
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      fp = lp = at;
      break;
    case engine::TouchPhase::Moved:
      lp = at;
      break;
    case engine::TouchPhase::Ended:
      // The lift can land away from the last reported move, so the end point is taken again before
      // judging.
      lp = at;
      Judge({fp.x, fp.y}, {lp.x, lp.y});
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
      break;
  }
}

void Swip::Judge(engine::Vector2 first, engine::Vector2 last) {
  const float dx = std::fabs(last.x - first.x), dy = std::fabs(last.y - first.y);
  // Both axes must stay within the distance for a tap, and the limit itself still counts: with
  // 162, a travel of exactly 162 is a tap and 163 is a swipe.
  if (dx <= static_cast<float>(dragDistance) && dy <= static_cast<float>(dragDistance)) {
    engine::Log::Info("Tap");
    return;
  }
  // The longer axis wins and a tie goes to the vertical: dx 200 with dy 50 is horizontal, 200 with
  // 200 is up or down.
  if (dx > dy) {
    if (last.x > first.x) {
      engine::Log::Info("Right Swipe");
      if (Right_Swipe) swipeRightEvents.Invoke();
    } else {
      engine::Log::Info("Left Swipe");
      if (Left_Swipe) swipeLeftEvents.Invoke();
    }
  } else if (last.y > first.y) {
    engine::Log::Info("Up Swipe");
    if (Up_Swipe) UpSwipe_Event.Invoke();
  } else {
    engine::Log::Info("Down Swipe");
    if (Down_Swipe) Down_Swipe_Event.Invoke();
  }
}

}  // namespace game
