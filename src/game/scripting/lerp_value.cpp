/*
 * Moves a weight from one value to another over Duration seconds, with a separate coroutine for
 * each call.
 */
#include "game/scripting/lerp_value.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace game {

void LerpValue::Lerp(int start, int end) {
  Fade(IK, static_cast<float>(start), static_cast<float>(end));
}

void LerpValue::Lerp(const WeightTarget& solver) { Fade(solver, 0, 1); }

void LerpValue::Unlerp(const WeightTarget& solver) { Fade(solver, 1, 0); }

void LerpValue::Fade(const WeightTarget& solver, float from, float to) {
  if (solver) StartRoutine(FadeRoutine(solver, from, to));
}

engine::Routine LerpValue::FadeRoutine(WeightTarget solver, float from, float to) {
  float t = 0;
  while (t < Duration) {
    if (!solver) co_return;
    t += engine::Time::DeltaTime();
    // Time is added before the weight is written, so the last pass lands on the end value: with
    // Duration 1 and t at 1.02 the fraction is clamped to 1.
    solver.setWeight(from + engine::Clamp01(t / Duration) * (to - from));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
