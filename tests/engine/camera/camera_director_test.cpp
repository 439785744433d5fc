#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/chase_camera.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/orbit_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "support/world_fixture.h"

namespace {

using engine::CameraBlend;
using engine::CameraBlendStyle;
using engine::VirtualCamera;

class CameraDirectorTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& main = Create("Main Camera");
  engine::CameraDirector* director = main.AddComponent<engine::CameraDirector>();

  void SetUp() override { main.AddComponent<engine::Camera>(); }

  VirtualCamera* Shot(const char* name, int priority, float x, float fov = 60) {
    auto& go = Create(name);
    go.transform().SetPosition({x, 0, 0});
    auto* v = go.AddComponent<VirtualCamera>();
    v->priority = priority;
    v->fieldOfView = fov;
    return v;
  }
  float X() const { return main.transform().Position().x; }
};

// The highest priority live shot is shown; when it goes, the next one is.
TEST_F(CameraDirectorTest, PicksHighestPriority) {
  director->defaultBlend = CameraBlend::Cut();
  auto* low = Shot("Low", 5, 1);
  auto* high = Shot("High", 11, 2, 40);
  RunFrames(1);
  EXPECT_EQ(director->ActiveVirtualCamera(), high);
  EXPECT_FLOAT_EQ(X(), 2);
  EXPECT_FLOAT_EQ(main.GetComponent<engine::Camera>()->fieldOfView, 40);
  high->gameObject().SetActive(false);
  RunFrames(1);
  EXPECT_EQ(director->ActiveVirtualCamera(), low);
  EXPECT_FLOAT_EQ(X(), 1);
}

// Among equal priorities the one enabled last wins.
TEST_F(CameraDirectorTest, LatestOfEqualPriorityWins) {
  director->defaultBlend = CameraBlend::Cut();
  auto* a = Shot("A", 10, 1);
  auto* b = Shot("B", 10, 2);
  RunFrames(1);
  EXPECT_EQ(director->ActiveVirtualCamera(), b);
  a->SetEnabled(false);
  a->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(director->ActiveVirtualCamera(), a);
}

// A cut jumps at once; EaseInOut over 2 s is halfway after 1 s and done after 2 s.
TEST_F(CameraDirectorTest, CutVersusEaseInOut) {
  struct Case {
    CameraBlend blend;
    float afterOne;
    bool blendingAfterOne;
  };
  const Case cases[] = {{CameraBlend::Cut(), 10, false},
                        {{CameraBlendStyle::EaseInOut, 2, {}}, 5, true},
                        {{CameraBlendStyle::Linear, 4, {}}, 2.5f, true}};
  for (const Case& c : cases) {
    director->defaultBlend = CameraBlend::Cut();
    auto* from = Shot("From", 10, 0);
    RunFrames(1);
    director->defaultBlend = c.blend;
    auto* to = Shot("To", 20, 10);
    RunFrames(60);
    EXPECT_NEAR(X(), c.afterOne, 0.05f) << static_cast<int>(c.blend.style);
    EXPECT_EQ(director->IsBlending(), c.blendingAfterOne);
    RunFrames(200);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(director->IsBlending());
    world.DestroyImmediate(from->gameObject());
    world.DestroyImmediate(to->gameObject());
  }
}

// HardIn starts slower than linear and arrives faster; weights stay 0..1 at the ends.
TEST_F(CameraDirectorTest, BlendCurves) {
  const CameraBlend hardIn{CameraBlendStyle::HardIn, 0.5f, {}};
  EXPECT_LT(hardIn.Weight(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(hardIn.Weight(0), 0);
  EXPECT_FLOAT_EQ(hardIn.Weight(1), 1);
  CameraBlend custom{CameraBlendStyle::Custom, 1, engine::AnimationCurve::Linear(0, 0, 1, 1)};
  EXPECT_FLOAT_EQ(custom.Weight(0.3f), 0.3f);
}

// With fixed timing the director only moves in physics steps.
TEST_F(CameraDirectorTest, FixedUpdateTiming) {
  director->defaultBlend = CameraBlend::Cut();
  director->updateMethod = engine::CameraUpdateMethod::FixedUpdate;
  Shot("Only", 10, 3);
  RunFrames(1, 0.01f);  // no physics step yet
  EXPECT_EQ(director->ActiveVirtualCamera(), nullptr);
  RunFrames(1, 0.01f);
  EXPECT_FLOAT_EQ(X(), 3);
}

// A follow shot sits behind its target's heading; an orbit sits at its heading and looks at the target.
TEST_F(CameraDirectorTest, FollowAndOrbitPoses) {
  director->defaultBlend = CameraBlend::Cut();
  auto& player = Create("Player");
  player.transform().SetEulerAngles({0, 90, 0});  // facing +X
  auto& vgo = Create("Follow");
  auto* v = vgo.AddComponent<VirtualCamera>();
  v->follow = &player.transform();
  v->followOffset = {0, 2, -6};
  RunFrames(1);
  EXPECT_NEAR(X(), -6, 1e-4);
  EXPECT_NEAR(main.transform().Position().y, 2, 1e-4);

  auto& ogo = Create("Orbit");
  auto* orbit = ogo.AddComponent<engine::OrbitCamera>();
  orbit->priority = 20;
  orbit->follow = &player.transform();
  orbit->horizontalAxis.inputAxisName.clear();
  orbit->verticalAxis.inputAxisName.clear();
  orbit->horizontalAxis.value = 90;
  RunFrames(1);
  const auto mid = orbit->OrbitAt(0.5f);
  EXPECT_NEAR(X(), -mid.radius, 1e-4);
  EXPECT_NEAR(main.transform().Position().y, mid.height, 1e-4);
  EXPECT_GT(main.transform().Forward().x, 0.5f);  // looking at the player
}

// A fence between the keeper and the orbit pulls the shot in front of it; a
// trigger volume in the way does not, and nor does open ground.
TEST_F(CameraDirectorTest, OrbitStaysInFrontOfASolidButNotOfATrigger) {
  director->defaultBlend = CameraBlend::Cut();
  auto& player = Create("Player");
  auto& ogo = Create("Orbit");
  auto* orbit = ogo.AddComponent<engine::OrbitCamera>();
  orbit->follow = &player.transform();
  orbit->horizontalAxis.inputAxisName.clear();
  orbit->verticalAxis.inputAxisName.clear();
  orbit->verticalAxis.value = 0;  // the low orbit: 0.4 up, 1.3 behind
  auto& trigger = Create("BuyTrigger");
  trigger.transform().SetPosition({0, 0, -1});
  auto* volume = trigger.AddComponent<engine::BoxCollider>();
  volume->SetSize({4, 4, 0.2f});
  volume->SetIsTrigger(true);
  RunFrames(2);
  EXPECT_NEAR(main.transform().Position().z, -1.3f, 1e-3) << "a trigger is no wall";
  auto& fence = Create("Fence");
  fence.transform().SetPosition({0, 0, -0.9f});
  fence.AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.2f});
  RunFrames(2);
  const float z = main.transform().Position().z;
  EXPECT_GT(z, -0.8f) << "in front of the fence's near face";
  EXPECT_LT(z, 0.0f) << "still behind the keeper";
}

// Axis input moves the heading by input x speed x time and wraps past 180.
TEST_F(CameraDirectorTest, OrbitAxisInputAndWrap) {
  engine::CameraAxis axis;
  axis.value = 170;
  axis.inputValue = 0.1f;
  axis.maxSpeed = 300;
  axis.Update(0.5f);
  EXPECT_NEAR(axis.value, -175, 1e-3);
  engine::CameraAxis vertical;
  vertical.minValue = 0;
  vertical.maxValue = 1;
  vertical.wrap = false;
  vertical.inputValue = 1;
  vertical.Update(10);
  EXPECT_FLOAT_EQ(vertical.value, 1);
}

// An impulse shakes the view and fades out after its duration.
TEST_F(CameraDirectorTest, ImpulseShakesThenSettles) {
  director->defaultBlend = CameraBlend::Cut();
  Shot("Still", 10, 0);
  RunFrames(1);
  auto* shaker = Create("Shaker").AddComponent<engine::ImpulseSource>();
  shaker->GenerateImpulse(2);
  RunFrames(1);
  EXPECT_GT(std::abs(main.transform().Position().y), 0.05f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(main.transform().Position().y, 0);
  EXPECT_EQ(world.System<engine::CameraImpulses>().ActiveCount(), 0u);
}

// The chase camera sits `distance` behind and `height` above its target.
TEST_F(CameraDirectorTest, ChaseCameraDistanceAndHeight) {
  auto& car = Create("Car");
  car.transform().SetPosition({10, 0, 0});
  auto* chase = Create("CarCamera").AddComponent<engine::ChaseCamera>();
  chase->target = &car.transform();
  chase->Snap();
  const engine::Vector3 p = chase->transform().Position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 1.8f, 1e-4);
  EXPECT_NEAR(p.z, -6.5f, 1e-4);
  car.transform().SetEulerAngles({0, 90, 0});
  RunSeconds(3);
  EXPECT_NEAR(chase->transform().Position().x, 10 - 6.5f, 0.05f);
}

}  // namespace
