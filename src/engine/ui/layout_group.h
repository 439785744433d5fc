// LayoutGroup: places the active children of a widget in a column, a row or a
// grid instead of by their own anchors (shop lists, button bars). Children
// keep their own sizes in rows and columns; grid cells all get cellSize. The
// first child sits at the top left, inside the padding.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class LayoutKind { Vertical, Horizontal, Grid };

struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  LayoutKind kind = LayoutKind::Vertical;
  LayoutPadding padding;
  float spacing = 0;
  Vector2 cellSize{100, 100};
  Vector2 gridSpacing{0, 0};
  // Grid columns; 0 fits as many as the width allows (at least one).
  int columns = 0;

  // The rectangles for children of these sizes inside `area`, in order.
  std::vector<Rect2> Arrange(const Rect2& area, const std::vector<Vector2>& sizes) const;
};

}  // namespace engine
