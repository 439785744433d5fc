// IPointerHandler: what a component implements to be pressed, dragged and
// released through its object's collider. The press goes to the object under
// the pointer; drags (every frame the pointer stays down, after the press
// frame) and the release go to that same object wherever the pointer is;
// a click follows the release when it ends over the same object.
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct PointerEventData {
  Vector2 position{0, 0};       // screen pixels
  Vector2 delta{0, 0};          // since the last report
  Vector2 pressPosition{0, 0};  // where the press began
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnDrag(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}
};

}  // namespace engine
