// A constant force pushes its body every physics step: a world force as it
// is, a relative force turned with the object; nothing without a body.
#include "engine/math/rotation.h"
#include "engine/physics/constant_force.h"
#include "physics_scene.h"

namespace physics_test {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, AConstantForceAcceleratesItsBodyInTheWorldAndItsOwnFrame) {
  auto& ball = Ball("Ball", {0, 10, 0});
  Body(ball).SetUseGravity(false);
  Body(ball).SetMass(2);
  ball.transform().SetRotation(engine::Euler(0, 90, 0));
  auto* push = ball.AddComponent<engine::ConstantForce>();
  push->force = {0, 4, 0};          // 2 m/s² up
  push->relativeForce = {0, 0, 2};  // forward is world +X once turned: 1 m/s²
  Simulate(1);
  EXPECT_NEAR(Body(ball).Velocity().y, 2, 0.05f);
  EXPECT_NEAR(Body(ball).Velocity().x, 1, 0.05f);
  EXPECT_NEAR(Body(ball).Velocity().z, 0, 0.05f);
}

TEST_F(PhysicsTest, AConstantForceWithoutABodyDoesNothing) {
  auto& marker = Create("Marker");
  marker.transform().SetPosition({1, 2, 3});
  marker.AddComponent<engine::ConstantForce>()->force = {0, 100, 0};
  Simulate(0.5f);
  EXPECT_EQ(marker.transform().Position(), (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace physics_test
