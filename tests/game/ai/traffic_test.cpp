// Ambient traffic: a car blocked by another car stays put and names the
// blocker every frame until the way is clear; a trigger moves it on to the
// next waypoint of its loop (wrapping), showing only the current one.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/ai/traffic.h"
#include "support/game_fixture.h"

namespace {

// Sets a moving car behind a standing truck on a straight road, both with the same component and
// the same three waypoints. One case steps frames to watch the car stop and drive on; the other
// calls the trigger handler directly and reads the index and the visible points.
class TrafficTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    world.Scenes().Register("Road", [](engine::Scene& scene) {
      engine::GameObject& loop = scene.CreateGameObject("Loop");
      std::vector<engine::Ref<engine::Transform>> points;
      for (float z : {30.0f, 60.0f, 90.0f}) {
        engine::GameObject& point = scene.CreateGameObject("Point", &loop.transform());
        point.transform().SetPosition({0, 0, z});
        points.emplace_back(&point.transform());
      }
      // Both boxes are 2 long, so the car's front at z = 1 is one unit short of the truck's rear
      // at z = 2.
      for (auto [name, z] : {std::pair{"Car", 0.0f}, std::pair{"Truck", 3.0f}}) {
        engine::GameObject& vehicle = scene.CreateGameObject(name);
        vehicle.transform().SetPosition({0, 0, z});
        vehicle.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1.4f, 2});
        auto* drive = vehicle.AddComponent<game::waypoints>();
        drive->target = points;
        if (z > 0) drive->speed = 0;  // the truck stands
      }
    });
    ASSERT_TRUE(world.Scenes().LoadScene("Road"));
    RunFrames(1);
    car = world.Find("Car")->GetComponent<game::waypoints>();
  }
  game::waypoints* car = nullptr;
};

TEST_F(TrafficTest, ABlockedCarWaitsNamingTheBlockerUntilTheWayIsClear) {
  engine::LogCapture log;
  RunFrames(30);
  EXPECT_NEAR(car->transform().Position().z, 0, 1e-4f);
  EXPECT_GE(log.Count("Truck"), 30) << "every blocked frame names the blocker";
  // Shifted 20 units sideways, the truck is out of the car's lane.
  world.Find("Truck")->transform().SetPosition({20, 0, 3});
  RunSeconds(1);
  EXPECT_NEAR(car->transform().Position().z, 2, 0.1f) << "2 m a second once clear";
}

TEST_F(TrafficTest, ATriggerMovesTheCarOnToTheNextWaypointShowingOnlyThatOne) {
  // The handler needs some collider, and the truck's is at hand; no physical contact takes place.
  engine::Collider& gate = *world.Find("Truck")->GetComponent<engine::Collider>();
  auto shown = [&](int i) { return car->target[static_cast<std::size_t>(i)]->gameObject().ActiveSelf(); };
  // The pairs must run in this order, since each call starts from the index the last one left; the
  // third wraps from 2 to 0.
  for (auto [previous, next] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
    car->OnTriggerEnter(gate);
    EXPECT_EQ(car->waypoint, next);
    EXPECT_TRUE(shown(next));
    EXPECT_FALSE(shown(previous));
  }
}

}  // namespace
