// Bodies fall under gravity, land on static geometry, obey their constraints
// and take forces in each mode.
#include <cmath>

#include "physics_scene.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;
using engine::Vector3;

// Bodies are set up with the PhysicsTest helpers, changed through their setters or their
// transform, stepped, and then read back. Influence runs both ways: a step writes the body's
// motion into the transform, and a transform moved by the test is taken over by the body at the
// next step. Several tests switch gravity off so that the effect under test is the only thing that
// moves the body. The last two tests cover a collider that changes parents and a body whose
// velocity is set anew before each frame.
TEST_F(PhysicsTest, FallingBallComesToRestOnTheFloor) {
  Floor(0);
  auto& ball = Ball("Ball", {0, 3, 0});
  Simulate(0.2f);
  EXPECT_LT(ball.transform().Position().y, 3.0f);
  EXPECT_LT(Body(ball).Velocity().y, -1.0f);
  Simulate(3);
  EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(Body(ball).Velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, FreeFallFollowsTheSceneGravity) {
  engine::Physics::SetGravity({0, -5, 0});
  auto& ball = Ball("Ball", {0, 10, 0});
  Simulate(1);
  EXPECT_NEAR(Body(ball).Velocity().y, -5.0f, 0.01f);
  // Falling for 1 s at 5 m/s² covers 5 / 2 = 2.5 m; the tolerance leaves room for the error of
  // moving in steps.
  EXPECT_NEAR(ball.transform().Position().y, 10 - 2.5f, 0.1f);
}

TEST_F(PhysicsTest, BodyWithoutGravityFloats) {
  auto& ball = Ball("Ball", {0, 10, 0});
  Body(ball).SetUseGravity(false);
  Simulate(1);
  EXPECT_FLOAT_EQ(ball.transform().Position().y, 10);
}

TEST_F(PhysicsTest, FrozenAxesDoNotMove) {
  auto& ball = Ball("Ball", {0, 10, 0});
  auto& body = Body(ball);
  body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // The upward 3 is given after the axis is frozen, so neither this velocity nor gravity may move
  // the ball in y.
  body.SetVelocity({1, 3, 0});
  body.SetAngularVelocity({0, 2, 0});
  Simulate(1);
  Vector3 p = ball.transform().Position();
  EXPECT_FLOAT_EQ(p.y, 10);
  EXPECT_NEAR(p.x, 1.0f, 0.05f);
  EXPECT_EQ(body.Velocity().y, 0);
  EXPECT_NEAR(engine::Angle(ball.transform().Rotation(), engine::Rotations::identity), 0, 1e-3);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one 0.02 s step, mass 2, push of 10
  };
  // Impulse divides by the mass, 10 / 2 = 5, and VelocityChange ignores it, 10. Force and
  // Acceleration act for the length of the step, giving 5 * 0.02 = 0.1 and 10 * 0.02 = 0.2.
  const Case cases[] = {{ForceMode::Impulse, 5},
                        {ForceMode::VelocityChange, 10},
                        {ForceMode::Force, 10 / 2.0f * 0.02f},
                        {ForceMode::Acceleration, 10 * 0.02f}};
  for (const Case& c : cases) {
    auto& ball = Ball("Ball", {0, 10, 0});
    auto& body = Body(ball);
    body.SetMass(2);
    body.SetUseGravity(false);
    body.AddForce({10, 0, 0}, c.mode);
    RunFrames(1, 0.02f);
    EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4) << int(c.mode);
    // The next case puts its ball at the same spot, so this one has to be gone before then or the
    // two would collide.
    world.DestroyImmediate(ball);
  }
}

TEST_F(PhysicsTest, ImpulseIsSpentOnceButForceMustBeRepeated) {
  auto& ball = Ball("Ball", {0, 10, 0});
  auto& body = Body(ball);
  body.SetUseGravity(false);
  body.AddForce({0, 0, 4}, ForceMode::Impulse);
  Simulate(0.5f);
  EXPECT_NEAR(body.Velocity().z, 4, 1e-4);
  // The single push gives 4 m/s, and 0.5 s at that speed is 2 m; a push applied again at each step
  // would carry the ball much farther.
  EXPECT_NEAR(ball.transform().Position().z, 2, 0.05f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsVelocity) {
  auto& ball = Ball("Ball", {0, 10, 0});
  auto& body = Body(ball);
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  Simulate(0.2f);
  ball.transform().SetPosition({50, 10, 0});
  RunFrames(1, 0.02f);
  // The step after the jump still moves the ball by its old velocity, 1 m/s * 0.02 s = 0.02 m, on
  // top of the new position.
  EXPECT_NEAR(ball.transform().Position().x, 50.02f, 1e-3);
  EXPECT_NEAR(body.Velocity().x, 1, 1e-4);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Floor(0);
  auto& pusher = Box("Pusher", {-3, 1, 0}, {1, 2, 4});
  auto& kin = *pusher.AddComponent<engine::Rigidbody>();
  kin.SetIsKinematic(true);
  auto& ball = Ball("Ball", {0, 0.5f, 0});
  Simulate(0.5f);
  // Sixty moves of 0.05 m bring the pusher from x = -3 to 0, a little at a time, with a step after
  // each so that it meets the ball instead of jumping past it.
  for (int i = 0; i < 60; ++i) {
    pusher.transform().Translate({0.05f, 0, 0});
    RunFrames(1, 0.02f);
  }
  EXPECT_NEAR(pusher.transform().Position().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(pusher.transform().Position().y, 1);
  // The pusher's front face ends at x = 0.5 and the ball's radius is 0.5, so the ball's centre
  // must have been driven to about 1.
  EXPECT_GT(ball.transform().Position().x, 0.9f);
}

TEST_F(PhysicsTest, MovePositionOnKinematicBodyArrivesAtTheNextStep) {
  auto& go = Box("Lift", {0, 0, 0}, {1, 1, 1});
  auto& body = *go.AddComponent<engine::Rigidbody>();
  body.SetIsKinematic(true);
  body.MovePosition({0, 2, 0});
  // The call records a target; the transform stays where it is until a step runs.
  EXPECT_EQ(go.transform().Position().y, 0);
  RunFrames(1, 0.02f);
  EXPECT_FLOAT_EQ(go.transform().Position().y, 2);
}

TEST_F(PhysicsTest, NonFiniteInputIsRefusedAndLogged) {
  engine::LogCapture log;
  auto& ball = Ball("Ball", {0, 10, 0});
  auto& body = Body(ball);
  body.SetUseGravity(false);
  body.SetVelocity({NAN, 0, 0});
  body.AddForce({0, INFINITY, 0}, ForceMode::Impulse);
  body.MovePosition({NAN, 1, 1});
  Simulate(0.1f);
  // An exact match shows that nothing of the bad input got in, not even the finite parts of the
  // position that had one bad component.
  EXPECT_EQ(ball.transform().Position(), Vector3(0, 10, 0));
  EXPECT_EQ(log.Count("not finite"), 3);
}

TEST_F(PhysicsTest, TransformThatIsNotANumberStaysOutOfTheSimulation) {
  engine::LogCapture log;
  Floor(0);
  auto& ball = Ball("Ball", {0, 0.5f, 0});
  auto& crate = Box("Crate", {3, 0.5f, 0}, {1, 1, 1});
  Simulate(0.2f);
  ball.transform().SetPosition({NAN, 0.5f, 0});
  crate.transform().SetPosition({3, INFINITY, 0});
  Simulate(0.2f);
  // Ten frames have passed with both transforms broken, yet there is one message for each object,
  // not one for each frame.
  EXPECT_EQ(log.Count("is not finite"), 2);
  EXPECT_TRUE(engine::Physics::Raycast({3, 5, 0}, {0, -1, 0}, 10));  // the crate stayed
  // A finite position brings the ball back into the simulation, where it rests on the floor as
  // before.
  ball.transform().SetPosition({0, 0.5f, 0});
  Simulate(0.2f);
  EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ChildColliderMovesWithItsParentsBody) {
  Floor(0);
  auto& root = Create("Cart");
  root.transform().SetPosition({0, 3, 0});
  root.AddComponent<engine::Rigidbody>();
  auto& wheel = Box("Wheel", {2, 3, 0}, {1, 1, 1}, &root.transform());
  // The second wheel mirrors the first; with a single one at x = 2 the cart would tip over.
  Box("OtherWheel", {-2, 3, 0}, {1, 1, 1}, &root.transform());
  Simulate(3);
  // The root has no collider of its own and rests on its wheels, whose half height is 0.5.
  EXPECT_NEAR(root.transform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(wheel.transform().Position().x, 2, 0.05f);
  EXPECT_EQ(wheel.GetComponent<engine::BoxCollider>()->AttachedRigidbody(),
            root.GetComponent<engine::Rigidbody>());
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A crate picked up (parented under a body) becomes part of that body and
// stops being static; put down again it is static once more.
TEST_F(PhysicsTest, ReparentedColliderJoinsAndLeavesTheBody) {
  auto& keeper = Ball("Keeper", {0, 5, 0});
  Body(keeper).SetUseGravity(false);
  auto& crate = Box("Crate", {3, 5, 0}, {1, 1, 1});
  auto* box = crate.GetComponent<engine::BoxCollider>();
  RunFrames(1, 0.02f);
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  crate.transform().SetParent(&keeper.transform());
  // The ball's radius and the crate's half size add up to 1, so at 1.2 the two shapes stay 0.2 m
  // apart.
  crate.transform().SetLocalPosition({0, 0, 1.2f});
  Body(keeper).SetVelocity({1, 0, 0});
  Simulate(0.5f);
  // The crate has taken the keeper's x through its parent, and 1 m/s for 0.5 s carries both to
  // 0.5.
  EXPECT_NEAR(crate.transform().Position().x, 0.5f, 0.02f);
  engine::RaycastHit hit;
  // The ray comes from +z, the side the crate is on, so it meets the crate before the ball. The
  // hit names the crate's collider but the keeper's body.
  ASSERT_TRUE(engine::Physics::Raycast({0.5f, 5, 5}, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.rigidbody(), &Body(keeper));
  crate.transform().SetParent(nullptr);
  Simulate(0.5f);
  // Let go, the crate keeps its place in the world while the keeper travels on to about x = 1.
  EXPECT_NEAR(crate.transform().Position().x, 0.5f, 0.02f);
  EXPECT_GT(keeper.transform().Position().x, 0.9f);
}

// A keeper on the floor with height and rotation locked, driven by setting
// its velocity each frame, walks at that speed: the floor holds it up without
// its friction eating the walk.
TEST_F(PhysicsTest, LockedHeightBodyWalksAtTheVelocityItIsGiven) {
  Floor(0);
  auto& keeper = Create("Keeper");
  keeper.transform().SetPosition({0, 0, 0});
  auto* capsule = keeper.AddComponent<engine::CapsuleCollider>();
  // Lifts the capsule above the object's origin, which stays at floor height.
  capsule->SetCenter({0, 1, 0});
  auto& body = *keeper.AddComponent<engine::Rigidbody>();
  body.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  for (int i = 0; i < 60; ++i) {
    // The vertical speed is passed back as it was, so the walk sets the horizontal part and leaves
    // y to the simulation.
    body.SetVelocity({2, body.Velocity().y, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(keeper.transform().Position().x, 2, 0.15f);
  EXPECT_FLOAT_EQ(keeper.transform().Position().y, 0);
}

}  // namespace
}  // namespace physics_test
