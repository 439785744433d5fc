// Where a piece or obstacle of a level stands: its yaw, the half footprint
// (`offset`) and the world position of its centre, exactly as the board lays
// them out, and the board cells it covers. The game and the level checker
// both place pieces through these, so they agree on every cell.
#pragma once

#include "engine/math/vector.h"
#include "game/puzzle/puzzle_catalogue.h"
#include "game/puzzle/puzzle_level.h"

namespace game::puzzle {

struct Placement {
  float yaw = 0;  // degrees in [0, 360), always a multiple of 90
  engine::Vector3 offset{0, 0, 0};
  engine::Vector3 position{0, 0, 0};
};

// Inclusive cell ranges of a footprint.
struct CellRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(Cell c) const { return c.x >= x0 && c.x <= x1 && c.y >= y0 && c.y <= y1; }
  bool Overlaps(const CellRect& o) const {
    return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
  }
};

bool IsAllowedAngle(int angle);
// The angle as a yaw in [0, 360).
int YawOf(int angle);
// Whether a piece of that angle lies along the board's x axis (else along z).
bool LiesAlongX(int angle);
// The footprint (x, 0, -y) turned by an exact quarter-turn yaw.
engine::Vector3 TurnedFootprint(ElementSize size, int yaw);
Placement PlacementOf(ElementSize size, Cell cell, int angle, int boardHeight);
// The cells under a centre and half footprint.
CellRect CellsUnder(engine::Vector3 position, engine::Vector3 offset, int boardHeight);
CellRect FootprintOf(ElementSize size, Cell cell, int angle, int boardHeight);

}  // namespace game::puzzle
