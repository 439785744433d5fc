// Presses through physics: the ray from the screen point finds the collider;
// a collider that moves with a body reports the body's object.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Counts presses only, so a test can tell which object was reached and how often.
struct Presses : engine::Component, engine::IPointerHandler {
  int downs = 0;
  void OnPointerDown(const engine::PointerEventData&) override { ++downs; }
};

// Replaces the screen ray with a fixed one, so no camera object is needed and a screen point maps
// to the ground by plain division.
class PointerRaycastTest : public testing_support::WorldTest {
 protected:
  engine::InputSystem& input = world.System<engine::InputSystem>();
  // A camera looking straight down from y = 10; a pixel is 0.1 m.
  void SetUp() override {
    // The pixel's y becomes world z. A press at (50, 0) starts its ray at (5, 10, 0) and goes
    // straight down.
    input.SetScreenRaySource([](Vector2 p) -> std::optional<engine::Ray> {
      return engine::Ray{{p.x / 10, 10, p.y / 10}, {0, -1, 0}};
    });
  }
  engine::GameObject& Box(Vector3 at) {
    engine::GameObject& box = Create("Box");
    box.transform().SetPosition(at);
    box.AddComponent<engine::BoxCollider>();
    return box;
  }
  // A frame runs after the press and another after the release, so each is handled on its own and
  // the next tap starts with the pointer up.
  void Tap(Vector2 p) {
    input.PointerDown(p);
    RunFrames(1);
    input.PointerUp(p);
    RunFrames(1);
  }
};

// Pixel 50 lands on the box at x = 5 and pixel 0 on the one at the origin. The third tap comes
// down at z = 3, so both counts must stay at 1.
TEST_F(PointerRaycastTest, PressReachesTheColliderUnderThePointer) {
  auto* a = Box({0, 0, 0}).AddComponent<Presses>();
  auto* b = Box({5, 0, 0}).AddComponent<Presses>();
  RunFrames(1);
  Tap({50, 0});
  Tap({0, 0});
  Tap({0, 30});  // nothing there
  EXPECT_EQ(a->downs, 1);
  EXPECT_EQ(b->downs, 1);
}

// The ray hits the lid, which has no handler of its own; the count rises on the crate, which holds
// the body.
TEST_F(PointerRaycastTest, ChildColliderOfABodyReportsTheBody) {
  engine::GameObject& crate = Create("Crate");
  crate.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* presses = crate.AddComponent<Presses>();
  engine::GameObject& lid = Create("Lid", &crate.transform());
  lid.AddComponent<engine::BoxCollider>();
  RunFrames(1);
  Tap({0, 0});
  EXPECT_EQ(presses->downs, 1);
}

// The box lies right under the tapped point and the usual ray would hit it, so the zero count
// comes from the empty ray alone.
TEST_F(PointerRaycastTest, NoRayNoHit) {
  auto* a = Box({0, 0, 0}).AddComponent<Presses>();
  input.SetScreenRaySource([](Vector2) { return std::optional<engine::Ray>(); });
  RunFrames(1);
  Tap({0, 0});
  EXPECT_EQ(a->downs, 0);
}

}  // namespace
