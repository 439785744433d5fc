// Agents walk their paths at their speed, stop within the stopping distance,
// report what is left, and can be warped, stopped or sent nowhere.
#include "nav_scene.h"

namespace nav_test {
namespace {

using engine::NavMeshAgent;
using engine::Vector3;

// The agent tests share a fixture that bakes the yard, stands an agent at (-5, 0, -5) southwest of
// the wall and runs one frame. A test then sets a destination, warps or stops the agent, lets
// frames pass, and reads the result from the agent's path state and from its transform through
// Where. The mesh has to be baked before a path is asked for, so the test that adds the island
// bakes again. The last test uses NavTest directly, because its agent must start off the mesh.
class AgentTest : public NavTest {
 protected:
  NavMeshAgent* agent = nullptr;

  void SetUp() override {
    BuildYard();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on with agent still
    // null.
    ASSERT_TRUE(Nav().Bake());
    auto& keeper = Create("Keeper");
    keeper.transform().SetPosition({-5, 0, -5});
    agent = keeper.AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->acceleration = 20;
    RunFrames(1);
  }
  Vector3 Where() const { return agent->transform().Position(); }
};

TEST_F(AgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
  agent->stoppingDistance = 1;
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  EXPECT_FALSE(agent->PathPending());
  EXPECT_TRUE(agent->HasPath());
  float total = agent->RemainingDistance();
  // The wall ends at z = 6 and both ends of the walk lie at z = -5, so going round takes at least
  // 11 m up and 11 m down, against 10 m straight through.
  EXPECT_GT(total, 22);
  RunFrames(20);
  EXPECT_LT(agent->RemainingDistance(), total);
  EXPECT_NEAR(engine::Magnitude(agent->Velocity()), 4, 0.01f);
  bool enteredWall = false;
  bool arrived = RunUntil(1200, [&] {
    // Latched on every check, so cutting through the wall fails the test even when the agent ends
    // up in the right place.
    enteredWall |= std::abs(Where().x) < 0.5f && Where().z < 6;
    return agent->RemainingDistance() <= agent->stoppingDistance &&
           agent->Velocity() == engine::Vectors::zero;
  });
  ASSERT_TRUE(arrived) << Where().x << " " << Where().z << " left " << agent->RemainingDistance()
                       << " v " << engine::Magnitude(agent->Velocity());
  EXPECT_NEAR(engine::Distance(Where(), {5, 0, -5}), 1, 0.05f);
  EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathComplete);
  EXPECT_FALSE(enteredWall);
}

TEST_F(AgentTest, TurnsToFaceWhereItWalks) {
  agent->angularSpeed = 720;
  ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));  // due north (+z)
  RunFrames(30);
  EXPECT_NEAR(agent->transform().Forward().z, 1, 1e-3);
  agent->updateRotation = false;
  ASSERT_TRUE(agent->SetDestination({-9, 0, -9}));
  // The agent now heads back south, so a forward vector still at +z shows that the rotation was
  // left alone.
  RunFrames(30);
  EXPECT_NEAR(agent->transform().Forward().z, 1, 1e-3);
}

TEST_F(AgentTest, WarpMovesAtOnceAndDropsThePath) {
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  RunFrames(5);
  ASSERT_TRUE(agent->Warp({6, 0, 6}));
  EXPECT_NEAR(engine::Distance(Where(), {6, 0, 6}), 0, 0.2f);
  EXPECT_FALSE(agent->HasPath());
  RunFrames(5);
  EXPECT_NEAR(engine::Distance(Where(), {6, 0, 6}), 0, 0.2f);
  EXPECT_FALSE(agent->Warp({60, 0, 0}));
}

TEST_F(AgentTest, StoppedAgentStandsStillAndGoesOnWhenReleased) {
  ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
  RunFrames(20);
  agent->SetIsStopped(true);
  RunFrames(1);
  Vector3 held = Where();
  RunFrames(20);
  EXPECT_EQ(Where(), held);
  EXPECT_EQ(agent->Velocity(), engine::Vectors::zero);
  agent->SetIsStopped(false);
  RunFrames(20);
  EXPECT_GT(Where().z, held.z + 0.5f);
}

TEST_F(AgentTest, UnreachableDestinationGivesPartialAndNeverArrivesThere) {
  BuildIsland();
  ASSERT_TRUE(Nav().Bake());
  ASSERT_TRUE(agent->SetDestination({40, 0, 0}));
  EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathPartial);
  // No ground lies near this point, so it is refused and the island stays the destination; the
  // island itself has mesh and is accepted with a partial path.
  EXPECT_FALSE(agent->SetDestination({-60, 0, 0}));
  EXPECT_EQ(agent->Destination(), Vector3(40, 0, 0));
}

TEST_F(AgentTest, TransformMovedByOthersIsAdopted) {
  agent->transform().SetPosition({-5, 0, 3});
  ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
  // No frame has run since the move, so 5 - 3 = 2 m left proves that the path starts from the new
  // position and not from z = -5.
  EXPECT_NEAR(agent->RemainingDistance(), 2, 0.1f);
}

TEST_F(AgentTest, BaseOffsetRaisesTheTransformAboveTheFeet) {
  agent->baseOffset = 1;
  ASSERT_TRUE(agent->Warp({-5, 0, 0}));
  EXPECT_NEAR(Where().y, 1, 0.25f);
  EXPECT_NEAR(agent->NextPosition().y, 0, 0.25f);
}

TEST_F(NavTest, AgentOffTheMeshCannotSetADestination) {
  BuildYard();
  ASSERT_TRUE(Nav().Bake());
  auto& lost = Create("Lost");
  lost.transform().SetPosition({50, 0, 50});
  auto* agent = lost.AddComponent<NavMeshAgent>();
  engine::LogCapture log;
  EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  // Two refused calls leave one message, so a caller that retries does not flood the log.
  EXPECT_EQ(log.Count("not on a navigation mesh"), 1);
  RunFrames(5);
  EXPECT_EQ(lost.transform().Position(), Vector3(50, 0, 50));
}

}  // namespace
}  // namespace nav_test
