// Where pieces stand: the half footprint, the centre with its per-angle
// correction, and the cells covered, for every allowed angle.
#include <gtest/gtest.h>

#include "game/puzzle/movable_controller.h"
#include "game/puzzle/placement.h"
#include "game/puzzle/wobble.h"

using namespace game::puzzle;
using engine::Vector3;

namespace {

// Tables of expected values check the placement functions, which need no world or frames. One
// anchor cell is tried at each allowed angle, and the centre from PlacementOf must agree with the
// cells from FootprintOf. Later tests cover the angle filter, the rounding used for snapping, and
// the tilt that a hit gives a piece.
struct PlacementCase {
  int angle;
  Vector3 offset, position;
  CellRect cells;
};

// A 1 x 2 animal anchored at cell (2, 1) on a board 5 cells high.
const PlacementCase kCases[] = {
    {0, {0.5f, 0, -1}, {2.5f, 0, 3}, {2, 1, 2, 2}},
    {90, {-1, 0, -0.5f}, {2, 0, 3.5f}, {1, 1, 2, 1}},
    {-270, {-1, 0, -0.5f}, {2, 0, 3.5f}, {1, 1, 2, 1}},
    {180, {-0.5f, 0, 1}, {2.5f, 0, 4}, {2, 0, 2, 1}},
    {-180, {-0.5f, 0, 1}, {2.5f, 0, 4}, {2, 0, 2, 1}},
    {270, {1, 0, 0.5f}, {3, 0, 3.5f}, {2, 1, 3, 1}},
    {-90, {1, 0, 0.5f}, {3, 0, 3.5f}, {2, 1, 3, 1}},
};

// Rows count down from the far edge, so z is the board height minus the row. At angle 0 the piece
// covers rows 1 and 2, which span z from 4 to 2 and put the centre at 3. A negative angle must
// match its positive twin, as -270 does 90.
TEST(PuzzlePlacement, OffsetsAndCorrectionsPerAngle) {
  for (const PlacementCase& c : kCases) {
    SCOPED_TRACE(c.angle);
    const Placement p = PlacementOf({1, 2}, {2, 1}, c.angle, 5);
    EXPECT_EQ(p.offset, c.offset);
    EXPECT_EQ(p.position, c.position);
    EXPECT_EQ(p.yaw, static_cast<float>(YawOf(c.angle)));
    const CellRect r = FootprintOf({1, 2}, {2, 1}, c.angle, 5);
    EXPECT_EQ(r.x0, c.cells.x0);
    EXPECT_EQ(r.y0, c.cells.y0);
    EXPECT_EQ(r.x1, c.cells.x1);
    EXPECT_EQ(r.y1, c.cells.y1);
  }
}

TEST(PuzzlePlacement, TheAnchorCellIsAlwaysCovered) {
  for (int angle : {0, 90, 180, 270})
    EXPECT_TRUE(FootprintOf({2, 3}, {4, 4}, angle, 9).Contains({4, 4})) << angle;
}

TEST(PuzzlePlacement, OnlyQuarterTurnsAreAllowed) {
  for (int angle : {0, 90, 180, 270, -90, -180, -270}) EXPECT_TRUE(IsAllowedAngle(angle));
  // A full turn is refused although it faces the same way as 0.
  for (int angle : {45, 360, -360, 1, 89}) EXPECT_FALSE(IsAllowedAngle(angle));
}

// Plain rounding would send 2.5 to 3; here a half goes to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4.
TEST(PuzzlePlacement, SnapRoundsHalvesToEven) {
  const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {0.5f, 0},
                                           {1.49f, 1}, {1.51f, 2}, {-1.5f, -2}};
  for (auto [in, out] : cases) EXPECT_EQ(SnapHalfEven(in), out) << in;
}

}  // namespace

namespace {

// The vectors are directions of travel, so a hit from the south points to +z. Turning the piece
// from 0 to 90 flips the sign of both tilts.
TEST(PuzzleWobble, TiltAxesFollowTheExactYaw) {
  using game::puzzle::WobbleTilt;
  const Vector3 hitFromSouth{0, 0, 1}, hitFromWest{1, 0, 0};
  EXPECT_EQ(WobbleTilt(0, hitFromSouth), Vector3(-1, 0, 0));
  EXPECT_EQ(WobbleTilt(0, hitFromWest), Vector3(0, 0, 1));
  EXPECT_EQ(WobbleTilt(90, hitFromSouth), Vector3(1, 0, 0));
  EXPECT_EQ(WobbleTilt(90, hitFromWest), Vector3(0, 0, -1));
  // A yaw that is not exactly a quarter turn gets a = b = -1.
  EXPECT_EQ(WobbleTilt(90.0001f, hitFromSouth), Vector3(-1, 0, 0));
  EXPECT_EQ(WobbleTilt(90.0001f, hitFromWest), Vector3(0, 0, -1));
}

}  // namespace
