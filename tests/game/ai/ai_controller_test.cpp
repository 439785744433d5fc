// The creature state machine: a patrol that waits at each waypoint, hearing
// from behind (far: looking around; close: detection), sight blocked by a
// wall, the chase and one cut-scene per catch; the later of two switching
// transitions wins; a missing player is waited for; bad data is reported.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/ai/ai_actions.h"
#include "game/ai/ai_conditions.h"
#include "game/ai/ai_controller.h"
#include "game/ai/waypoint_route.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector3;
using game::AIController;
using game::AIState;

// A condition whose answer the test sets.
class Fixed : public game::AICondition {
 public:
  explicit Fixed(bool v) : value(v) {}
  bool Condition(AIController&) override { return value; }
  bool value;
};

// A complete state machine held by shared pointers. The controller runs these same objects, so a
// test can change a radius, an action list or a transition after loading and the next frame uses
// it.
struct Machine {
  std::shared_ptr<AIState> patrol = std::make_shared<AIState>();
  std::shared_ptr<AIState> chase = std::make_shared<AIState>();
  std::shared_ptr<AIState> caught = std::make_shared<AIState>();
  std::shared_ptr<AIState> stay = std::make_shared<AIState>();
  std::shared_ptr<game::LookForPlayerCondition> look = std::make_shared<game::LookForPlayerCondition>();

  Machine() {
    patrol->name = "Patrol";
    chase->name = "Chase";
    caught->name = "Caught";
    stay->name = "Remain";
    auto patrolling = std::make_shared<game::PatrolAction>();
    patrolling->PatrolSpeed = 2;
    patrol->Actions = {patrolling};
    // A transition holds a condition, the state for true and the state for false. Here seeing or
    // hearing the player leads to the chase, and otherwise nothing changes, because stay is the
    // controller's RemainInState.
    patrol->Transitions = {{look, chase, stay}};
    auto chasing = std::make_shared<game::ChaseAction>();
    chasing->ChaseSpeed = 4;
    chase->Actions = {chasing};
    auto near = std::make_shared<game::TargetCaughtCondition>();
    near->CaughtRadius = 1.2f;
    // The first entry falls back to patrol once the chase condition fails; the second moves to
    // caught within 1.2 units. Their other outcomes are stay, so neither undoes a switch made by
    // the other.
    chase->Transitions = {{std::make_shared<game::ChaseCondition>(), stay, patrol}, {near, caught, stay}};
    caught->Actions = {std::make_shared<game::CaughtAction>()};
    // Remains caught while the player is within the radius and returns to patrol as soon as the
    // distance grows.
    caught->Transitions = {{near, stay, patrol}};
  }
};

class AIControllerTest : public testing_support::GameTest {
 protected:
  // A keeper at the origin facing +z, a route of two waypoints, a player.
  void Load(const std::function<void(engine::Scene&, AIController&)>& extra = {}) {
    // The builder is stored and run by the scene load, so it keeps its own copy of extra.
    world.Scenes().Register("Patrol", [this, extra](engine::Scene& scene) {
      engine::GameObject& route = scene.CreateGameObject("Route");
      auto& waypoints = *route.AddComponent<game::WayPointGenerator>();
      // The list order is the walking order: z = 6 first, then z = -6.
      for (Vector3 at : {Vector3(0, 0, 6), Vector3(0, 0, -6)}) {
        engine::GameObject& point = scene.CreateGameObject("Waypoint", &route.transform());
        point.transform().SetPosition(at);
        point.AddComponent<game::WaypointPatrolTimer>()->waitTimer = 2;
        waypoints.waypoints.emplace_back(&point.transform());
      }
      engine::GameObject& keeper = scene.CreateGameObject("DinoKeeper");
      auto& brain = *keeper.AddComponent<AIController>();
      brain.CurrentState = machine.patrol;
      // Marks stay as the answer that means no switch; it is never meant to be entered as a state.
      brain.RemainInState = machine.stay;
      brain.Waypoints = &waypoints;
      // Arrival counts from 0.3 units away, which is why the position checks allow 0.35.
      brain.StoppingDistance = 0.3f;
      engine::GameObject& body = scene.CreateGameObject("Player");
      // Far off to the side, so that a test begins undetected and brings the player in itself.
      body.transform().SetPosition({40, 0, 0});
      body.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
      body.SetTag("PlayerDetectionBox");
      brain.Player = &body.transform();
      // Runs last so that a test can override what was set above, such as the player or the
      // starting state, before the first frame.
      if (extra) extra(scene, brain);
    });
    ASSERT_TRUE(world.Scenes().LoadScene("Patrol"));
    RunFrames(3);
    // These pointers can be looked up only now, since the load creates the objects. The world owns
    // them.
    ai = world.FindObjectOfType<AIController>();
    player = &world.Find("Player")->transform();
  }
  // Moves the player in one jump, then gives the controller two frames to evaluate its conditions
  // at the new place.
  void PlayerAt(Vector3 p) {
    player->SetPosition(p);
    RunFrames(2);
  }
  std::string State() const { return ai->CurrentState ? ai->CurrentState->name : ""; }

  Machine machine;
  AIController* ai = nullptr;
  engine::Transform* player = nullptr;
};

TEST_F(AIControllerTest, PatrolsTheRouteWaitingAtEachWaypoint) {
  Load();
  EXPECT_EQ(State(), "Patrol");
  // Six units at speed 2 take about 3 s, or 180 frames at 60 a second, so 240 leaves some slack.
  ASSERT_TRUE(RunUntil(240, [&] { return ai->Stay; })) << "reaches the first waypoint";
  EXPECT_NEAR(ai->transform().Position().z, 6, 0.35f);
  // The index moves on at arrival, so during the wait it already names the next waypoint.
  EXPECT_EQ(ai->CurrentWaypoint, 1);
  RunSeconds(1.5f);
  EXPECT_TRUE(ai->Stay) << "waits its 2 s";
  EXPECT_NEAR(ai->transform().Position().z, 6, 0.35f);
  ASSERT_TRUE(RunUntil(60, [&] { return !ai->Stay; }));
  // The twelve units between the waypoints take about 6 s, or 360 frames, within the limit of 480.
  ASSERT_TRUE(RunUntil(480, [&] { return ai->Stay; })) << "walks on to the second";
  EXPECT_NEAR(ai->transform().Position().z, -6, 0.35f);
  EXPECT_EQ(ai->CurrentWaypoint, 0);
}

TEST_F(AIControllerTest, HearsFromBehindThenChasesAndCatchesWithOneCutScene) {
  engine::LogCapture log;
  Load();
  // Set after loading, which works because the machine is shared; the player is still 40 units
  // away and outside all three radii.
  machine.look->viewRadius = 10;
  machine.look->hearFarRadius = 6;
  machine.look->hearCloseRadius = 3;
  ASSERT_TRUE(RunUntil(240, [&] { return ai->Stay; }));  // waiting at z = 6, facing +z
  // Offsets are taken from the creature's own position, and minus z is behind it. The three
  // placements use six frames in all, well within the 2 s wait, so it does not walk off between
  // them.
  PlayerAt(ai->transform().Position() + Vector3(0, 0, -10));
  EXPECT_FALSE(ai->LookingAround) << "exactly at the view radius: neither seen nor heard";
  PlayerAt(ai->transform().Position() + Vector3(0, 0, -5));
  EXPECT_TRUE(ai->LookingAround) << "inside the far hearing radius";
  EXPECT_EQ(State(), "Patrol");
  EXPECT_TRUE(log.Contains("AIController 'DinoKeeper': looking around"));
  PlayerAt(ai->transform().Position() + Vector3(0, 0, -2.5f));
  EXPECT_EQ(State(), "Chase");
  EXPECT_TRUE(log.Contains("detected the player behind"));
  // Closing from 2.5 to 1.2 units at speed 4 takes about a third of a second, some 20 frames.
  ASSERT_TRUE(RunUntil(120, [&] { return State() == "Caught"; }));
  // The player stays within the radius, so the caught state goes on running; the count below shows
  // that its action does not repeat the cut-scene.
  RunFrames(30);
  EXPECT_EQ(log.Count("caught the player"), 1) << "one catch, one cut-scene";
  PlayerAt({40, 0, 40});
  EXPECT_EQ(State(), "Patrol") << "the player got away after the catch";
}

TEST_F(AIControllerTest, AWallBetweenBlocksSightInsideTheCone) {
  Load([](engine::Scene& scene, AIController&) {
    engine::GameObject& wall = scene.CreateGameObject("Wall");
    // The wall is 0.4 thick and covers z from 3.8 to 4.2, so a player at 7 is behind it and one at
    // 3 is in front.
    wall.transform().SetPosition({0, 0.5f, 4});
    wall.AddComponent<engine::BoxCollider>()->SetSize({6, 3, 0.4f});
  });
  machine.patrol->Actions.clear();  // stands at the origin, facing +z
  PlayerAt({0, 0, 7});
  EXPECT_EQ(State(), "Patrol") << "the wall hides the player";
  PlayerAt({0, 0, 3});
  EXPECT_EQ(State(), "Chase") << "in plain sight";
}

TEST_F(AIControllerTest, TheLaterOfTwoSwitchingTransitionsDecides) {
  Load();
  // Both conditions hold, the first asking for chase and the second for caught. Ending in caught
  // shows that evaluation does not stop at the first switch.
  machine.patrol->Transitions = {{std::make_shared<Fixed>(true), machine.chase, machine.stay},
                                 {std::make_shared<Fixed>(true), machine.caught, machine.stay}};
  RunFrames(1);
  EXPECT_EQ(State(), "Caught");
}

TEST_F(AIControllerTest, WithoutAPlayerItWaitsAndDoesNothing) {
  // The player is cleared while the scene is being built, so the controller never has one, not
  // even on its first frame.
  Load([](engine::Scene&, AIController& brain) { brain.Player = nullptr; });
  RunFrames(30);
  EXPECT_FALSE(ai->Init);
  EXPECT_EQ(ai->transform().Position().z, 0);
}

TEST_F(AIControllerTest, BadRoutesAndMachinesAreReportedByName) {
  // Capturing has to begin before the load, because the faults are reported while the scene
  // starts.
  engine::LogCapture log;
  Load([](engine::Scene& scene, AIController& brain) {
    scene.CreateGameObject("EmptyRoute").AddComponent<game::WayPointGenerator>();
    auto broken = std::make_shared<AIState>();
    broken->name = "Broken";
    // A transition with no condition and two empty states, inside a state that does exist, so the
    // report must name the state and the index.
    broken->Transitions = {{nullptr, {}, {}}};
    brain.CurrentState = broken;
    scene.CreateGameObject("Stateless").AddComponent<AIController>();
  });
  EXPECT_TRUE(log.Contains("WayPointGenerator 'EmptyRoute' has no waypoints"));
  EXPECT_TRUE(log.Contains("AIController 'DinoKeeper' state 'Broken' transition 0 has no condition"));
  EXPECT_TRUE(log.Contains("AIController 'Stateless' has no CurrentState"));
}

}  // namespace
