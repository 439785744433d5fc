#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/math/scalar.h"
#include "support/world_fixture.h"

namespace {

using engine::Camera;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& go = Create("Main Camera");
  Camera* camera = go.AddComponent<Camera>();

  void SetUp() override {
    go.SetTag("MainCamera");
    camera->SetPixelSize({1280, 720});
    go.transform().SetPosition({3, 2, -10});
    go.transform().SetEulerAngles({15, 30, 0});
  }
};

// World to screen and back lands on the same point, for both projections.
TEST_F(CameraTest, WorldScreenRoundTrip) {
  const Vector3 points[] = {{0, 0, 0}, {5, 1, 4}, {-2, 3, -1}, {3, 2, 20}};
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    for (const Vector3& p : points) {
      const Vector3 screen = camera->WorldToScreenPoint(p);
      ExpectNear(camera->ScreenToWorldPoint(screen), p);
    }
  }
}

// The point straight ahead is the screen centre at its distance; up is up on screen.
TEST_F(CameraTest, CentreAndAxes) {
  go.transform().SetPosition({0, 0, 0});
  go.transform().SetRotation(engine::Rotations::identity);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
  // At 60 degrees vertical fov the top edge at distance d is d * tan(30).
  const float top = 10 * std::tan(30 * engine::kDeg2Rad);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, top, 10}).y, 720, 1e-2);
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 640);  // +X is right
}

// A ray through a screen point passes through the world point drawn there.
TEST_F(CameraTest, RayThroughScreenPoint) {
  const Vector3 target{4, 0, 6};
  const Vector3 screen = camera->WorldToScreenPoint(target);
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
  const Vector3 toTarget = target - ray.origin;
  const Vector3 dir = engine::Normalized(ray.direction);
  ExpectNear(ray.origin + dir * glm::dot(toTarget, dir), target);
}

// Main() is the first enabled camera on an active object tagged MainCamera.
TEST_F(CameraTest, MainCameraByTag) {
  auto& other = Create("Other");
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(Camera::AllEnabled().size(), 2u);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::AllEnabled().size(), 1u);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->SetEnabled(true);
  go.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// Boxes in front are seen; behind, beyond the far plane or off to the side are not.
TEST_F(CameraTest, SeesBoxesInView) {
  go.transform().SetPosition({0, 0, 0});
  go.transform().SetRotation(engine::Rotations::identity);
  EXPECT_TRUE(camera->Sees({{0, 0, 10}, {1, 1, 1}}));
  EXPECT_FALSE(camera->Sees({{0, 0, -10}, {1, 1, 1}}));
  EXPECT_FALSE(camera->Sees({{0, 0, 2000}, {1, 1, 1}}));
  EXPECT_FALSE(camera->Sees({{100, 0, 10}, {1, 1, 1}}));
  EXPECT_TRUE(camera->Sees({{0, 0, -1}, {1, 1, 5}}));  // reaches in front
  EXPECT_TRUE(Camera::AnyCameraSees({{0, 0, 10}, {1, 1, 1}}));
}

// A renderer driven off screen, or hidden, is seen by no camera.
TEST_F(CameraTest, RendererVisibility) {
  go.transform().SetPosition({0, 0, 0});
  go.transform().SetRotation(engine::Rotations::identity);
  auto& animal = Create("Animal");
  animal.transform().SetPosition({0, 0, 10});
  auto* r = animal.AddComponent<engine::MeshRenderer>();
  EXPECT_TRUE(Camera::AnyCameraSees(*r));
  r->SetEnabled(false);
  EXPECT_FALSE(Camera::AnyCameraSees(*r));
  r->SetEnabled(true);
  animal.transform().SetPosition({0, 0, -10});
  EXPECT_FALSE(Camera::AnyCameraSees(*r));
}

}  // namespace
