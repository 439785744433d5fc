// Ray casts and overlap tests find the right collider with the right point,
// normal and distance, and honour layer masks, triggers and the layer matrix.
#include "physics_scene.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Ray casts, sphere casts and overlap tests are checked here against shapes placed so that the
// expected distances can be worked out by hand. New colliders are queried straight after they are
// created, with no frame in between. Once a test has moved an object that already existed, it runs
// at least one frame before it looks again. Layers and trigger flags belong to the objects, while
// the masks and trigger options passed with a query decide which of them it sees.
TEST_F(PhysicsTest, RaycastDownHitsTheFloorTopWithNormalAndDistance) {
  Floor(0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 3, 2}, {0, -1, 0}, hit, 10));
  EXPECT_NEAR(hit.distance, 3, 1e-3);
  EXPECT_NEAR(hit.point.y, 0, 1e-3);
  EXPECT_NEAR(hit.point.x, 1, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);
  EXPECT_EQ(hit.collider->Name(), "Floor");
  // The floor is 3 m below the origin, so a ray of 2.5 m ends before it.
  EXPECT_FALSE(Physics::Raycast({1, 3, 2}, {0, -1, 0}, 2.5f));
  EXPECT_FALSE(Physics::Raycast({1, 3, 2}, {0, 1, 0}, 100));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestOfSeveral) {
  Box("Near", {0, 0, 5}, {1, 1, 1});
  Box("Far", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->Name(), "Near");
  // The box is centred at z = 5 and is 1 m deep, so its near face is at 4.5, and the normal points
  // back at the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4);
  auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  // Far in second place means that the results come nearest first.
  EXPECT_EQ(all[1].collider->Name(), "Far");
}

TEST_F(PhysicsTest, RaycastRespectsTheLayerMask) {
  auto& wall = Box("Wall", {0, 0, 5}, {4, 4, 1});
  wall.SetLayer(9);
  Box("Back", {0, 0, 10}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~engine::LayerMask::Of(9)));
  EXPECT_EQ(hit.collider->Name(), "Back");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, engine::LayerMask::Of(9)));
  EXPECT_EQ(hit.collider->Name(), "Wall");
  // Neither box is on layer 3, so the ray passes both.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, engine::LayerMask::Of(3)));
}

TEST_F(PhysicsTest, RaycastSeesTriggersOnlyWhenAsked) {
  auto& zone = Box("Zone", {0, 0, 5}, {4, 4, 1});
  zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  Box("Wall", {0, 0, 10}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->Name(), "Wall");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->Name(), "Zone");
  // This changes what a query does when it names no trigger option. The next cast names none, so
  // it now goes through the zone and reaches the wall.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->Name(), "Wall");
}

TEST_F(PhysicsTest, RaycastHitsAMovingBodyWhereItIsNow) {
  Floor(0);
  auto& ball = Ball("Ball", {0, 0.5f, 0});
  Simulate(0.5f);
  ball.transform().SetPosition({5, 0.5f, 0});
  // One step carries the new transform into the simulation; the cast below must then find the ball
  // at x = 5, with its top at 0.5 + 0.5 = 1.
  RunFrames(1, 0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->Name(), "Ball");
  EXPECT_EQ(hit.rigidbody(), &Body(ball));
  EXPECT_NEAR(hit.point.y, 1, 0.01f);
}

TEST_F(PhysicsTest, StaticColliderMovedByItsTransformIsFoundWhereItWent) {
  auto& crate = Box("Crate", {0, 0, 5}, {1, 1, 1});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
  crate.transform().SetPosition({0, 0, -5});
  // The crate has no body, yet a frame is enough for queries to lose it at the old place and find
  // it at the new one.
  RunFrames(1, 0.02f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 10));
}

TEST_F(PhysicsTest, RaysHitSpheresAndCapsulesOnTheirSurface) {
  Ball("Ball", {0, 0, 5}, 1, false);
  auto& pole = Create("Pole");
  pole.transform().SetPosition({5, 0, 0});
  auto* capsule = pole.AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4, 1e-4);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4);
  // A capsule of height 4 and radius 0.5 has its straight part between y = -1.5 and 1.5, so at
  // this height it still has its full radius and the hit is at 5 - 0.5 = 4.5.
  ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  ASSERT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-4);
  // The capsule's top is at y = 2, so a ray at 2.1 just clears it.
  EXPECT_FALSE(Physics::Raycast({0, 2.1f, 0}, {1, 0, 0}, 10));
}

TEST_F(PhysicsTest, SphereCastStopsWhereTheBallFirstTouches) {
  Floor(0);
  Box("Wall", {0, 1, 6}, {4, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit, 10));
  // The distance is how far the ball's centre travels, 5 - 0.5 = 4.5, while the hit point lies on
  // the floor itself.
  EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
  EXPECT_NEAR(hit.point.y, 0, 0.02f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3);
  ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 10));
  EXPECT_EQ(hit.collider->Name(), "Wall");
  // The wall's near face is at z = 5.5, and the ball touches it half a metre earlier.
  EXPECT_NEAR(hit.distance, 5, 0.02f);
  EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, 1, 0}, hit, 10));
}

TEST_F(PhysicsTest, RayStartingInsideAShapeDoesNotHitIt) {
  Box("Crate", {0, 0, 0}, {2, 2, 2});
  // The ray leaves through the far side of the crate, and that does not count as a hit either.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
}

TEST_F(PhysicsTest, RaycastWithNonFiniteInputHitsNothingAndLogs) {
  engine::LogCapture log;
  Floor(0);
  EXPECT_FALSE(Physics::Raycast({NAN, 3, 0}, {0, -1, 0}, 10));
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, INFINITY, 0}, 10));
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 0}, 10));
  // Three casts are refused but two are logged: a zero direction is finite, so it misses without
  // this message.
  EXPECT_EQ(log.Count("not finite"), 2);
}

TEST_F(PhysicsTest, OverlapBoxFindsTheCollidersItTouches) {
  Floor(0);
  Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
  auto& zone = Box("Zone", {-3, 0.5f, 0}, {1, 1, 1});
  zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto names = [](const std::vector<engine::Collider*>& found) {
    std::vector<std::string> n;
    for (auto* c : found) n.push_back(c->Name());
    // Sorted so that the comparisons do not depend on the order in which colliders are found.
    std::sort(n.begin(), n.end());
    return n;
  };
  // The second argument holds half sizes, so this box spans y = 0.8 to 1.2: it dips into the
  // crate, whose top is at 1, and stays clear of the floor.
  EXPECT_EQ(names(Physics::OverlapBox({3, 1, 0}, {0.4f, 0.2f, 0.4f})),
            (std::vector<std::string>{"Crate"}));
  // Reaching from y = -0.1 to 1.1, this box cuts into the floor as well as both objects.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0.5f, 0}, {4, 0.6f, 1})),
            (std::vector<std::string>{"Crate", "Floor", "Zone"}));
  EXPECT_EQ(names(Physics::OverlapBox({0, 0.5f, 0}, {4, 0.6f, 1}, engine::Rotations::identity,
                                      Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Crate", "Floor"}));
  EXPECT_TRUE(Physics::OverlapBox({0, 5, 0}, {1, 1, 1}).empty());
  // A thin bar above the crate reaches down into it only when turned.
  EXPECT_TRUE(Physics::OverlapBox({2.2f, 1.7f, 0}, {1.2f, 0.05f, 0.05f}).empty());
  // Level, the bar's underside is at 1.65. Turned by 45 degrees, its right end drops by 1.2 *
  // 0.707 = 0.85 to about (3.05, 0.85), which is inside the crate.
  EXPECT_EQ(names(Physics::OverlapBox({2.2f, 1.7f, 0}, {1.2f, 0.05f, 0.05f},
                                      engine::Euler(0, 0, -45))),
            (std::vector<std::string>{"Crate"}));
  // The sphere reaches down to y = 0.9, into the crate's top but nowhere near the floor.
  EXPECT_EQ(names(Physics::OverlapSphere({3, 1.4f, 0}, 0.5f)), (std::vector<std::string>{"Crate"}));
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
  auto& floor = Floor(0);
  floor.SetLayer(8);
  auto& ghost = Ball("Ghost", {0, 2, 0});
  ghost.SetLayer(9);
  auto& solid = Ball("Solid", {3, 2, 0});
  solid.SetLayer(10);
  Physics::IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped, as the setting holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Simulate(2);
  // The floor's underside is at y = -1, so the ghost has gone right through it.
  EXPECT_LT(ghost.transform().Position().y, -2);
  EXPECT_NEAR(solid.transform().Position().y, 0.5f, 0.05f);
  Physics::IgnoreLayerCollision(8, 9, false);
  ghost.transform().SetPosition({0, 2, 0});
  // Moving the transform does not clear the velocity, so without this the ghost would start again
  // at the speed of its long fall.
  Body(ghost).SetVelocity({0, 0, 0});
  Simulate(2);
  EXPECT_NEAR(ghost.transform().Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, LayerNamesMakeMasks) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_TRUE(engine::LayerMask::SetLayerName(12, "Ground"));
  EXPECT_FALSE(engine::LayerMask::SetLayerName(2, "Mine"));
  // A name that belongs to no layer adds no bit: layers 12 and 0 give 4096 + 1 = 4097.
  EXPECT_EQ(engine::LayerMask::GetMask({"Ground", "Default", "Nope"}).value, (1u << 12) | 1u);
}

}  // namespace
}  // namespace physics_test
