// Slider: a value in a range, shown as a bar and dragged by the player. The
// value is always kept inside [min, max] (and whole when wholeNumbers is set);
// a change runs `onValueChanged` with the new value.
#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  SceneEvent<float> onValueChanged;
  // Which way the bar fills, for drawing and for dragging with the pointer.
  SliderDirection direction = SliderDirection::LeftToRight;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Sets the range (swapped if given backwards) and pulls the value into it.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  // The value as a fraction of the range, 0 when the range is empty.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

 private:
  float Constrain(float value) const;

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine
