/*
 * Turns fed values into a held raw value that the smoothed one chases, or, for delta axes, into a
 * sum that EndFrame clears.
 */
#include "engine/input/input_axis.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

void InputAxis::SetRaw(float value) {
  if (!std::isfinite(value)) return;
  if (settings_.delta) {
    raw_ += value;
    return;
  }
  raw_ = std::fabs(value) < settings_.deadZone ? 0.0f : Clamp(value, -1.0f, 1.0f);
}

void InputAxis::Smooth(float dt) {
  if (settings_.delta) return;
  if (raw_ == 0) {
    value_ = MoveTowards(value_, 0, settings_.gravity * dt);
    return;
  }
  // Starting from zero halves a full reversal: from 1 to -1 at sensitivity 3 takes a third of a
  // second, not two thirds.
  if (settings_.snap && value_ != 0 && (value_ > 0) != (raw_ > 0)) value_ = 0;
  value_ = MoveTowards(value_, raw_, settings_.sensitivity * dt);
}

void InputAxis::EndFrame() {
  if (settings_.delta) raw_ = 0;
}

}  // namespace engine
