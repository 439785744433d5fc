// Draws the on-screen touch controls (Jump and Run buttons, the joystick while
// a finger holds it) over everything else, once a finger has been seen.
#pragma once

#include "engine/math/vector.h"

namespace app {

class TouchControls;

void PaintTouchControls(const TouchControls& touch, engine::Vector2 screen, bool peeOffered);

}  // namespace app
