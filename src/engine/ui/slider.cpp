/*
 * Funnels changes to the range, the whole-number mode and the value through Constrain, so the
 * stored value follows the current settings.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

namespace engine {

float Slider::Constrain(float value) const {
  if (std::isnan(value)) value = min_;
  if (wholeNumbers_) value = std::round(value);
  // Rounding can leave the range, so the limit is rounded inwards: in [0.5, 3.5], 0.2 rounds to 0
  // and becomes 1, while 3.6 rounds to 4 and becomes 3.
  if (value < min_) value = wholeNumbers_ ? std::ceil(min_) : min_;
  if (value > max_) value = wholeNumbers_ ? std::floor(max_) : max_;
  return value;
}

void Slider::SetRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float next = Constrain(value);
  // An unchanged value raises no event, so a listener that sets the same value again does not
  // recurse.
  if (next == value_) return;
  value_ = next;
  onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

}  // namespace engine
