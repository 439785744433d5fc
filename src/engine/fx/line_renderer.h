// LineRenderer: a strip through a list of points (the path guide on the ground),
// with a width and colour at each end. Points are world positions, or local to
// the object when useWorldSpace is off; TransformZ alignment lays the strip in
// the object's XY plane instead of turning it toward the camera. Enabled lines
// on active objects list themselves for the window to draw.
#pragma once

#include <vector>

#include "engine/fx/renderer.h"

namespace engine {

class World;

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with copies of the last point (or the origin), or cuts the list.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // Ignored outside the list, as a bad index from scene data must not crash.
  void SetPosition(int index, Vector3 position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& Positions() const { return positions_; }
  // The points in world space, whatever useWorldSpace says.
  std::vector<Vector3> WorldPositions() const;
  void SetWidth(float width) { startWidth = endWidth = width; }

  Bounds WorldBounds() const override;

  // Enabled on active objects, in no particular order.
  static const std::vector<LineRenderer*>& AllEnabled(World& world);
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vector3> positions_;
  int enabledSlot_ = -1;
};

}  // namespace engine
