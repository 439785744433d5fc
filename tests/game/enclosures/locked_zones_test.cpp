// An area's walls come down when it is unlocked and stand again when it is
// locked; a wall already gone from the scene is skipped.
#include <gtest/gtest.h>

#include "game/enclosures/locked_zones_handler.h"
#include "support/world_fixture.h"

namespace {

using LockedZonesTest = testing_support::WorldTest;

TEST_F(LockedZonesTest, UnlockingHidesEveryWallAndLockingShowsThemAgain) {
  auto* zone = Create("Area1").AddComponent<game::LockedZonesHandler>();
  engine::GameObject& north = Create("WallNorth");
  engine::GameObject& gate = Create("Gate");
  engine::GameObject& gone = Create("WallGone");
  zone->LockedWalls = {&north, &gate, &gone, nullptr};
  engine::Destroy(gone);
  RunFrames(1);
  zone->UnlockWalls();
  EXPECT_FALSE(north.ActiveSelf());
  EXPECT_FALSE(gate.ActiveSelf());
  zone->LockWalls();
  EXPECT_TRUE(north.ActiveSelf());
  EXPECT_TRUE(gate.ActiveSelf());
}

}  // namespace
