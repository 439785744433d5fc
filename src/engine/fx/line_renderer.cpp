/*
 * Edits a list of points and turns it into world-space points and a box for drawing. WorldBounds
 * builds on WorldPositions, so both treat useWorldSpace alike. OnEnable and OnDisable keep the
 * per-world list behind AllEnabled, with enabledSlot_ passed to both calls.
 */
#include "engine/fx/line_renderer.h"

#include <algorithm>

#include "engine/core/enabled_list.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count would wrap to a huge size in the cast below, so it becomes 0 and empties the
  // list.
  count = std::max(count, 0);
  const Vector3 fill = positions_.empty() ? Vector3{0, 0, 0} : positions_.back();
  positions_.resize(static_cast<std::size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {0, 0, 0};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  for (const Vector3& p : positions_) out.push_back(transform().TransformPoint(p));
  return out;
}

Bounds LineRenderer::WorldBounds() const {
  const std::vector<Vector3> points = WorldPositions();
  if (points.empty()) return {transform().Position(), {0, 0, 0}};
  // Starting from the first point keeps the origin out of the box unless the line reaches it.
  Bounds b{points.front(), {0, 0, 0}};
  for (const Vector3& p : points) b.Encapsulate(p);
  // Half the wider end pads every axis: widths 1 and 3 add 1.5 each way.
  const float half = std::max(startWidth, endWidth) * 0.5f;
  b.extents += Vector3{half, half, half};
  return b;
}

const std::vector<LineRenderer*>& LineRenderer::AllEnabled(World& world) {
  return EnabledIn<LineRenderer>(world).Items();
}

void LineRenderer::OnEnable() { EnabledIn<LineRenderer>(gameObject().world()).Add(*this, enabledSlot_); }

void LineRenderer::OnDisable() { EnabledIn<LineRenderer>(gameObject().world()).Remove(enabledSlot_); }

}  // namespace engine
