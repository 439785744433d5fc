/*
 * The two setters only write fields; RectIn computes the rectangle from them on each call.
 */
#include "engine/ui/ui_rect.h"

namespace engine {

void UiRect::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void UiRect::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin = anchorMax = anchor;
  pivot = {0.5f, 0.5f};
  anchoredPosition = position;
  sizeDelta = size;
}

Rect2 UiRect::RectIn(const Rect2& parent) const {
  const Vector2 span = parent.Size();
  const Vector2 lo = parent.min + span * anchorMin;
  const Vector2 hi = parent.min + span * anchorMax;
  const Vector2 size = (hi - lo) + sizeDelta;
  // Across a 200-wide parent, anchors and pivot of 0.5, offset 10 and size 100 put the pivot at
  // 110 and the box from 60 to 160.
  const Vector2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
  Rect2 r;
  r.min = pivotPoint - size * pivot;
  r.max = r.min + size;
  return r;
}

}  // namespace engine
