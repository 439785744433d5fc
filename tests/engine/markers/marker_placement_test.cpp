// On-screen markers follow their targets and hug the screen edge, pointing at
// the target, when it is off screen or behind the camera.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/markers/marker_layer.h"
#include "engine/markers/world_marker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace {

using engine::MarkerLayer;

// The projected point is in pixels with the depth in z, where a negative depth means behind the
// camera. The angle is compared only for cases marked off screen.
struct Case {
  const char* name;
  engine::Vector3 projected;
  engine::Vector2 position;
  bool offScreen;
  float angle;
};

// The arrow angle is in degrees, 0 pointing up and growing clockwise, so right is 90 and left is
// -90.
TEST(MarkerPlacementTest, ClampsToTheEdgeTowardTheTarget) {
  const engine::Vector2 screen{1280, 720};
  const Case cases[] = {
      {"inside", {400, 300, 5}, {400, 300}, false, 0},
      {"right of the screen", {2000, 360, 5}, {1230, 360}, true, 90},
      {"above", {640, 5000, 5}, {640, 670}, true, 0},
      {"below left, clamped on the nearer edge", {-1000, -1000, 5}, {266.2f, 50}, true, -129.7f},
      {"behind the camera, mirrored", {900, 360, -5}, {50, 360}, true, -90},
  };
  for (const Case& c : cases) {
    // With a margin of 50 the marker may go 590 sideways and 310 up or down from the centre (640,
    // 360). The below-left target lies at (-1640, -1360) from there; the height limits first, 310
    // / 1360 = 0.228, which gives x 640 - 1640 * 0.228, about 266, and y 50. Behind the camera, x
    // 900 is mirrored to 380, and the marker goes on to the left edge at 50.
    engine::MarkerPlacement p = MarkerLayer::ScreenPlacement(c.projected, screen, 50, true);
    EXPECT_EQ(p.offScreen, c.offScreen) << c.name;
    EXPECT_NEAR(p.position.x, c.position.x, 0.5f) << c.name;
    EXPECT_NEAR(p.position.y, c.position.y, 0.5f) << c.name;
    if (c.offScreen) {
      EXPECT_NEAR(p.arrowAngle, c.angle, 0.5f) << c.name;
    }
  }
}

class MarkerLayerTest : public testing_support::WorldTest {};

// Sets up the camera, the canvas and the layer before the target gets its marker component.
TEST_F(MarkerLayerTest, MakesAnInstanceWithTheButtonOnItsThirdChild) {
  auto& cam = Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>()->SetPixelSize({1280, 720});
  auto& canvas = Create("Markers");
  canvas.AddComponent<engine::Canvas>()->referenceResolution = {1280, 720};
  canvas.AddComponent<engine::UiRect>()->Stretch();
  auto* layer = Create("Layer", &canvas.transform()).AddComponent<MarkerLayer>();
  layer->gameObject().AddComponent<engine::UiRect>()->Stretch();
  auto& target = Create("Lion");
  target.transform().SetPosition({0, 0, 20});
  auto* marker = target.AddComponent<engine::WorldMarker>();
  // Adding the component makes nothing on screen yet; the instance appears during the next frame.
  EXPECT_EQ(marker->OnScreenElement(), nullptr);
  RunFrames(1);
  engine::GameObject* shown = marker->OnScreenElement();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->transform().ChildCount(), 3);
  EXPECT_NE(shown->transform().GetChild(2)->gameObject().GetComponent<engine::Button>(), nullptr);
  auto* on = shown->GetComponent<engine::OnScreenMarker>();
  EXPECT_FALSE(on->offScreen);
  // The target is straight ahead, so it lands in the middle of the 1280 pixel width.
  EXPECT_NEAR(on->screenPosition.x, 640, 1);
  // The same instance is updated when the target moves, so the pointer taken above is read again
  // after one frame.
  target.transform().SetPosition({0, 0, -20});  // now behind the camera
  RunFrames(1);
  EXPECT_TRUE(on->offScreen);
  // No frame runs before the check: hiding the target hides the marker at once.
  target.SetActive(false);
  EXPECT_FALSE(shown->ActiveSelf()) << "a hidden target hides its marker";
}

}  // namespace
