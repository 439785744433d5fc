/*
 * Computes child rectangles from sizes alone, without touching the children. Y points up, so the
 * walk starts at the padded top edge and subtracts to move down. The result has one rectangle per
 * size, in the same order.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect2 TopLeftBox(float left, float top, Vector2 size) { return {{left, top - size.y}, {left + size.x, top}}; }

}  // namespace

std::vector<Rect2> LayoutGroup::Arrange(const Rect2& area, const std::vector<Vector2>& sizes) const {
  std::vector<Rect2> out;
  out.reserve(sizes.size());
  const float left = area.min.x + padding.left;
  const float top = area.max.y - padding.top;
  switch (kind) {
    case LayoutKind::Vertical: {
      float y = top;
      for (Vector2 s : sizes) {
        out.push_back(TopLeftBox(left, y, s));
        y -= s.y + spacing;
      }
      break;
    }
    case LayoutKind::Horizontal: {
      float x = left;
      for (Vector2 s : sizes) {
        out.push_back(TopLeftBox(x, top, s));
        x += s.x + spacing;
      }
      break;
    }
    case LayoutKind::Grid: {
      const float width = area.Size().x - padding.left - padding.right;
      const float step = cellSize.x + gridSpacing.x;
      // Adding one gap to the width makes up for the last column having none after it: width 320,
      // cells of 100 and gaps of 10 give 330 / 110 = 3 columns, where 320 / 110 would give 2. A
      // step of zero or less is replaced by 1 to keep the division valid.
      int cols = columns > 0 ? columns
                             : static_cast<int>(std::floor((width + gridSpacing.x) / (step > 0 ? step : 1)));
      cols = std::max(cols, 1);
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Fills row by row: with 3 columns, index 4 lands in column 1, row 1.
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        out.push_back(TopLeftBox(left + static_cast<float>(col) * step,
                                 top - static_cast<float>(row) * (cellSize.y + gridSpacing.y), cellSize));
      }
      break;
    }
  }
  return out;
}

}  // namespace engine
