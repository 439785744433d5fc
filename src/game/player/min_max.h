// MinMax: a pair of floats used as a range (the run speed of a character).
#pragma once

namespace game {

struct MinMax {
  float min = 0;
  float max = 0;

  float Min() const { return min; }
  float Max() const { return max; }
  // Uniform between the two ends.
  float RandomValue() const;
  float Clamp(float value) const;
};

}  // namespace game
