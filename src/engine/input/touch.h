// Touch: one finger on the screen as the game reads it in a frame. A finger
// begins, then moves or stays, then ends (or is cancelled by the system);
// positions are screen pixels, the delta is the movement since last frame.
#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
