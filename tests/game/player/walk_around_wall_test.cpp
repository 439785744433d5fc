// Play test: the keeper, driven by a scripted joystick that steers toward the
// next corner of the path line, walks from one side of a wall to the other on
// the baked navigation mesh, without falling through the floor or passing
// through the wall.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_mesh_system.h"
#include "game/player/controller_input_manager.h"
#include "game/player/path_manager.h"
#include "game/player/path_target.h"
#include "game/player/player_fixture.h"

namespace {

using engine::Vector3;

class WalkAroundWallTest : public player_test::PlayerTest {};

TEST_F(WalkAroundWallTest, KeeperFollowsThePathLineAroundTheWall) {
  Floor({30, 1, 30});
  Wall({0, 1, 0}, {12, 2, 0.5f});
  ASSERT_TRUE(world.System<engine::NavMeshSystem>().Bake());
  game::CharacterController& keeper = Keeper({0, 0, -6}, true);
  keeper.gameObject().AddComponent<game::ControllerInputManager>();
  engine::GameObject& goal = Create("Goal");
  goal.transform().SetPosition({0, 0, 6});
  goal.AddComponent<game::PathTarget>();
  auto* paths = Create("PathManager").AddComponent<game::PathManager>();
  paths->m_PlayerNode = &keeper.transform();
  paths->pathOffset = 0.1f;
  RunFrames(2);

  bool wentThroughWall = false, fell = false;
  int frames = 0;
  bool arrived = RunUntil(60 * 20, [&] {
    ++frames;
    Vector3 p = keeper.transform().Position();
    if (std::fabs(p.z) < 0.25f + 0.3f && std::fabs(p.x) < 6.0f) wentThroughWall = true;
    if (p.y < -0.5f) fell = true;
    if (engine::Distance(Flat(p), Flat(goal.transform().Position())) < 0.6f) return true;
    // The joystick points at the next corner of the line.
    const std::vector<Vector3>& line = paths->corners;
    Vector3 next = line.size() >= 2 ? line[1] : goal.transform().Position();
    Vector3 toward = engine::Normalized(Flat(next - p));
    input.SetAxis("Horizontal", toward.x);
    input.SetAxis("Vertical", toward.z);
    return false;
  });
  EXPECT_TRUE(arrived) << "stopped at " << keeper.transform().Position().x << ", "
                       << keeper.transform().Position().z;
  EXPECT_FALSE(wentThroughWall);
  EXPECT_GT(frames, 60 * 3) << "about 18 m around the wall at 5 m/s";
  EXPECT_FALSE(fell);
}

}  // namespace
