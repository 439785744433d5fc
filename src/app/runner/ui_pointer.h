// UiPointer: a press on the UI by mouse or finger. Down asks the UI hit test
// whether a widget takes the press (then the scene under it does not get it);
// a button or toggle clicks on release over the same widget, a slider follows
// the pointer while held. The window and tests drive it with screen points
// (pixels, origin at the bottom left).
#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Selectable;
class World;
}  // namespace engine

namespace app {

class UiPointer {
 public:
  // True when the UI took the press.
  bool Down(engine::World& world, engine::Vector2 screenSize, engine::Vector2 point);
  void Move(engine::Vector2 point);
  void Up(engine::World& world, engine::Vector2 screenSize, engine::Vector2 point);

  bool Active() const { return active_; }
  const engine::Selectable* Pressed() const { return pressed_.Get(); }

 private:
  void Slide(engine::Vector2 point);

  bool active_ = false;
  engine::Ref<engine::Selectable> pressed_;
  engine::Rect2 rect_;
};

}  // namespace app
