#include "game/puzzle/placement.h"

#include <cmath>

namespace game::puzzle {

bool IsAllowedAngle(int angle) {
  switch (angle) {
    case 0: case 90: case 180: case 270: case -90: case -180: case -270: return true;
    default: return false;
  }
}

int YawOf(int angle) { return ((angle % 360) + 360) % 360; }

bool LiesAlongX(int angle) { return angle % 180 != 0; }

engine::Vector3 TurnedFootprint(ElementSize size, int yaw) {
  // A positive yaw turns +z toward +x: (x, z) -> (x cos + z sin, -x sin + z cos),
  // with the sines of quarter turns taken exactly.
  const float x = static_cast<float>(size.x), z = -static_cast<float>(size.y);
  switch (yaw) {
    case 90: return {z, 0, -x};
    case 180: return {-x, 0, -z};
    case 270: return {-z, 0, x};
    default: return {x, 0, z};
  }
}

Placement PlacementOf(ElementSize size, Cell cell, int angle, int boardHeight) {
  Placement p;
  const int yaw = YawOf(angle);
  p.yaw = static_cast<float>(yaw);
  p.offset = TurnedFootprint(size, yaw) * 0.5f;
  p.position = {p.offset.x + static_cast<float>(cell.x), p.offset.y,
                p.offset.z + static_cast<float>(boardHeight - cell.y)};
  // The turned footprint hangs off the anchor cell; these bring it back over it.
  switch (yaw) {
    case 90: p.position += engine::Vector3(1, 0, 0); break;
    case 180: p.position += engine::Vector3(1, 0, -1); break;
    case 270: p.position += engine::Vector3(0, 0, -1); break;
    default: break;
  }
  return p;
}

CellRect CellsUnder(engine::Vector3 position, engine::Vector3 offset, int boardHeight) {
  const float hx = std::abs(offset.x), hz = std::abs(offset.z);
  CellRect r;
  r.x0 = static_cast<int>(std::lround(position.x - hx));
  r.x1 = static_cast<int>(std::lround(position.x + hx)) - 1;
  const int zTop = static_cast<int>(std::lround(position.z + hz));
  const int zBottom = static_cast<int>(std::lround(position.z - hz));
  r.y0 = boardHeight - zTop;
  r.y1 = boardHeight - zBottom - 1;
  return r;
}

CellRect FootprintOf(ElementSize size, Cell cell, int angle, int boardHeight) {
  const Placement p = PlacementOf(size, cell, angle, boardHeight);
  return CellsUnder(p.position, p.offset, boardHeight);
}

}  // namespace game::puzzle
