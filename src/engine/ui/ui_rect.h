// UiRect: where a widget sits inside its parent's rectangle, in canvas units:
// anchors (fractions of the parent), a pivot (fraction of itself), an offset of
// the pivot from the anchors and a size added to the anchors' span. UiLayout
// (ui_layout.h) turns these into screen rectangles for drawing and hit tests.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

// An axis-aligned rectangle; y grows upward (screen origin at the bottom left).
struct Rect2 {
  Vector2 min{0, 0};
  Vector2 max{0, 0};

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  friend bool operator==(const Rect2&, const Rect2&) = default;
};

class UiRect : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Fills the parent (anchors at its corners, no extra size).
  void Stretch();
  // A fixed-size box whose centre sits `position` away from one anchor point
  // of the parent, whichever edge or corner that anchor is on.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);

  // The rectangle in the parent's unscaled frame, given the parent's rectangle.
  Rect2 RectIn(const Rect2& parent) const;
};

}  // namespace engine
