// Trigger volumes report enter and exit to both sides, also when the visitor
// is deactivated or destroyed inside; solid colliders report their first touch.
#include "physics_scene.h"

namespace physics_test {
namespace {

// Checks which enter, exit, stay and collision callbacks the physics engine delivers, to whom and
// how often. The TriggerTest fixture puts a 4-unit trigger box at the origin, so it spans -2 to 2
// on each axis, and attaches a Recorder that logs events as text such as "enter Visitor". Tests
// add a second object, advance the simulation and often compare the whole log, so an extra event
// fails as well as a missing one. Tests on the base fixture build their own scene without the
// shared zone.
class TriggerTest : public PhysicsTest {
 protected:
  engine::GameObject* zone = nullptr;
  Recorder* zoneLog = nullptr;

  void SetUp() override {
    zone = &Box("Zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zoneLog = zone->AddComponent<Recorder>();
  }
  // A ball without gravity, moved by its transform.
  engine::GameObject& Visitor(engine::Vector3 pos) {
    auto& ball = Ball("Visitor", pos);
    Body(ball).SetUseGravity(false);
    return ball;
  }
};

TEST_F(TriggerTest, WalkingThroughGivesOneEnterAndOneExitOnBothSides) {
  auto& ball = Visitor({-6, 0, 0});
  auto* ballLog = ball.AddComponent<Recorder>();
  // 60 moves of 0.2 carry the ball from x = -6 to x = 6. Each move gets a frame of 0.02 s, one
  // physics step, so the overlap is seen; a single jump of 12 would skip the zone.
  for (int i = 0; i < 60; ++i) {
    ball.transform().Translate({0.2f, 0, 0});
    RunFrames(1, 0.02f);
  }
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerTest, StayingInsideEntersOnce) {
  Visitor({0, 0, 0});
  Simulate(1);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Visitor"}));
}

TEST_F(TriggerTest, DeactivatingInsideGivesTheExit) {
  auto& ball = Visitor({0, 0, 0});
  auto* ballLog = ball.AddComponent<Recorder>();
  Simulate(0.1f);
  ball.SetActive(false);
  // No step runs between SetActive and these checks, so the exit has to be delivered during the
  // call itself.
  EXPECT_EQ(zoneLog->Count("exit Visitor"), 1);
  EXPECT_EQ(ballLog->Count("exit Zone"), 1);
  Simulate(0.1f);
  ball.SetActive(true);
  Simulate(0.1f);
  EXPECT_EQ(zoneLog->events,
            (std::vector<std::string>{"enter Visitor", "exit Visitor", "enter Visitor"}));
}

TEST_F(TriggerTest, DestroyingInsideGivesTheExit) {
  auto& ball = Visitor({0, 0, 0});
  Simulate(0.1f);
  world.Destroy(ball);
  // Destruction gets one frame before its exit is checked; the later 0.2 s then shows that no
  // second exit follows.
  RunFrames(1, 0.02f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
  Simulate(0.2f);
  EXPECT_EQ(zoneLog->events.size(), 2u);
}

TEST_F(TriggerTest, DisablingTheTriggerColliderGivesTheExit) {
  auto& ball = Visitor({0, 0, 0});
  auto* ballLog = ball.AddComponent<Recorder>();
  Simulate(0.1f);
  zone->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerTest, StaticGeometryInsideATriggerIsNotReported) {
  Box("Crate", {0, 0, 0}, {1, 1, 1});
  Simulate(0.2f);
  EXPECT_TRUE(zoneLog->events.empty());
}

TEST_F(TriggerTest, ChildColliderOfABodyReportsToTheBodysObjectToo) {
  auto& root = Create("Keeper");
  root.transform().SetPosition({-6, 0, 0});
  root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  auto* rootLog = root.AddComponent<Recorder>();
  auto& feet = Box("Feet", {-6, 0, 0}, {0.5f, 0.5f, 0.5f}, &root.transform());
  auto* feetLog = feet.AddComponent<Recorder>();
  // Moving the root carries Feet along to the origin. The collider sits on Feet and the body on
  // Keeper, so both hear of the zone, while the zone hears only of Feet, the object with the
  // collider.
  root.transform().SetPosition({0, 0, 0});
  Simulate(0.1f);
  EXPECT_EQ(rootLog->events, (std::vector<std::string>{"enter Zone"}));
  EXPECT_EQ(feetLog->events, (std::vector<std::string>{"enter Zone"}));
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Feet"}));
}

TEST_F(TriggerTest, TheChildThatEntersIsTheOneReported) {
  auto& cart = Create("Cart");
  cart.transform().SetPosition({-4, 0, 0});
  cart.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  Box("Left", {-5, 0, 0}, {0.5f, 0.5f, 0.5f}, &cart.transform());
  Box("Right", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, &cart.transform());
  Simulate(0.1f);
  EXPECT_TRUE(zoneLog->events.empty());
  // A shift of 1.1 puts Right at -1.9 and Left at -3.9. With half a width of 0.25, Right reaches
  // -1.65 and Left only -3.65.
  cart.transform().SetPosition({-2.9f, 0, 0});  // only the right box reaches past x = -2
  Simulate(0.1f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Right"}));
  engine::RaycastHit hit;
  // The ray runs along -z at x = -3.9, which Left covers only after the move (before it, -5.25 to
  // -4.75), so the hit shows that Left followed the cart without raising an event.
  ASSERT_TRUE(engine::Physics::Raycast({-3.9f, 0, 5}, {0, 0, -1}, hit, 10, engine::Physics::AllLayers,
                                       engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->Name(), "Left");
}

TEST_F(TriggerTest, LockingAxesInsideDoesNotLeaveAndReenter) {
  auto& ball = Visitor({0, 0, 0});
  Simulate(0.1f);
  Body(ball).SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  Simulate(0.1f);
  Body(ball).SetIsKinematic(true);
  Simulate(0.1f);
  Body(ball).SetIsKinematic(false);
  Simulate(0.1f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Visitor"}));
}

TEST_F(PhysicsTest, CollisionEnterComesOnceWithContactsAndRelativeVelocity) {
  auto& floor = Floor(0);
  auto* floorLog = floor.AddComponent<Recorder>();
  auto& ball = Ball("Ball", {0, 2, 0});
  auto* ballLog = ball.AddComponent<Recorder>();
  Simulate(3);
  ASSERT_EQ(ballLog->events, (std::vector<std::string>{"collide Floor"}));
  EXPECT_EQ(floorLog->events, (std::vector<std::string>{"collide Ball"}));
  const engine::Collision& hit = ballLog->collisions[0];
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3);
  // Positive although the ball falls: seen from the ball, this is the floor's velocity minus its
  // own, 0 - (-v) = v. The normal flips between the two sides in the same way.
  EXPECT_GT(hit.relativeVelocity.y, 4);
  const engine::Collision& seen = floorLog->collisions[0];
  EXPECT_EQ(seen.rigidbody, &Body(ball));
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3);
}

TEST_F(PhysicsTest, TriggersNeverPush) {
  auto& zone = Box("Zone", {0, 0, 0}, {4, 1, 4});
  zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto& ball = Ball("Ball", {0, 2, 0});
  // The zone fills y from -0.5 to 0.5. A solid box would hold the ball above it, so a height below
  // -1 means it fell straight through.
  Simulate(1);
  EXPECT_LT(ball.transform().Position().y, -1);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// Counts the reports a tool held on a point relies on.
struct StayAndPartCounter : engine::Component {
  int stays = 0;
  int exits = 0;
  void OnTriggerStay(engine::Collider&) override { ++stays; }
  void OnCollisionExit(const engine::Collision&) override { ++exits; }
};

TEST_F(TriggerTest, StayingInsideReportsEveryStepAfterTheEnterAndStopsOnLeaving) {
  auto& ball = Visitor({0, 0, 0});
  auto* zoneCount = zone->AddComponent<StayAndPartCounter>();
  auto* ballCount = ball.AddComponent<StayAndPartCounter>();
  Simulate(1);  // 50 steps: the first enters, the other 49 stay
  EXPECT_EQ(zoneCount->stays, 49);
  EXPECT_EQ(ballCount->stays, 49);
  // A jump out of the zone: the step that finds the ball gone reports the exit and no further
  // stay.
  ball.transform().SetPosition({10, 0, 0});
  Simulate(0.5f);
  EXPECT_EQ(zoneCount->stays, 49);
  EXPECT_EQ(zoneLog->Count("exit Visitor"), 1);
}

TEST_F(PhysicsTest, SolidsThatStopTouchingReportTheExitOnce) {
  Floor();
  auto& ball = Ball("Ball", {0, 0.5f, 0});
  auto* count = ball.AddComponent<StayAndPartCounter>();
  Simulate(0.5f);
  ASSERT_EQ(count->exits, 0) << "resting on the floor";
  // Without gravity the ball rises for good. With it, a start at 3 units per second would bring it
  // back after about 0.6 s (2 * 3 / 9.81), in time for a second contact.
  Body(ball).SetUseGravity(false);
  Body(ball).SetVelocity({0, 3, 0});
  Simulate(1);
  EXPECT_EQ(count->exits, 1);
}

}  // namespace
}  // namespace physics_test
