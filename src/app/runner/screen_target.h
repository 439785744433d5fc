// ScreenTarget: where a script's named target shows on screen and whether a
// press there would reach it, asked the way the mouse asks: the UI hit test
// first, then the collider under the pointer. A widget is pressed at the centre
// of its rectangle, an object at the centre of its collider's bounds. A target
// that is missing, ambiguous, off screen or covered comes back as an error
// naming what is in the way, so a script never presses something by accident.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

struct ScreenTarget {
  engine::GameObject* object = nullptr;
  bool widget = false;      // a UI widget (else an object in the world)
  engine::Rect2 rect;       // where it shows, pixels, origin at the bottom left
  engine::Vector2 point{0, 0};  // where a press goes
  std::string error;        // empty when a press at `point` reaches it
};

// What a press on `name` would do on a screen of `screenSize` pixels.
ScreenTarget FindScreenTarget(engine::World& world, engine::Vector2 screenSize, const std::string& name);

// Every active widget that takes presses and every object with a collider,
// with where it shows and whether a press would reach it (for --list).
std::vector<ScreenTarget> AllScreenTargets(engine::World& world, engine::Vector2 screenSize);
// "Parent/Child" from the root, the name a script can use when one is not enough.
std::string ScreenTargetPath(const ScreenTarget& target);

}  // namespace app
