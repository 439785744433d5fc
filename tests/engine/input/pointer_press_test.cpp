// Press, drag and release on an object: the press goes to the object under the
// pointer, drags and the release to the same object even off it, and a click
// only when released over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "support/world_fixture.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

struct Recorder : engine::Component, engine::IPointerHandler {
  std::vector<std::string> events;
  Vector2 lastDelta{0, 0};
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnDrag(const PointerEventData& d) override {
    events.push_back("drag");
    lastDelta = d.delta;
  }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
};

class PointerPressTest : public testing_support::WorldTest {
 protected:
  engine::InputSystem& input = world.System<engine::InputSystem>();
  engine::GameObject& box = Create("Box");
  Recorder& recorder = *box.AddComponent<Recorder>();

  // The box covers x < 100 on screen.
  void SetUp() override {
    input.Pointer().SetHitTest([this](Vector2 p) { return p.x < 100 ? &box : nullptr; });
  }
  using Events = std::vector<std::string>;
};

TEST_F(PointerPressTest, PressDragRelease) {
  input.PointerDown({50, 50});
  world.Tick(kStep);
  EXPECT_EQ(recorder.events, (Events{"down"}));
  input.PointerMove({60, 55});
  world.Tick(kStep);
  EXPECT_EQ(recorder.lastDelta, Vector2(10, 5));
  world.Tick(kStep);  // held still: the drag is reported every frame
  EXPECT_EQ(recorder.lastDelta, Vector2(0, 0));
  input.PointerUp({60, 55});
  world.Tick(kStep);
  EXPECT_EQ(recorder.events, (Events{"down", "drag", "drag", "up", "click"}));
}

TEST_F(PointerPressTest, ReleaseOffTheObjectStillReachesItWithoutAClick) {
  input.PointerDown({50, 50});
  world.Tick(kStep);
  input.PointerMove({300, 50});
  input.PointerUp({300, 50});
  world.Tick(kStep);
  EXPECT_EQ(recorder.events, (Events{"down", "up"}));
}

TEST_F(PointerPressTest, PressOnNothingReachesNoOne) {
  input.PointerDown({300, 50});
  world.Tick(kStep);
  input.PointerMove({50, 50});
  world.Tick(kStep);
  input.PointerUp({50, 50});
  world.Tick(kStep);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PointerPressTest, DisabledHandlerAndDestroyedTarget) {
  recorder.SetEnabled(false);
  input.PointerDown({50, 50});
  world.Tick(kStep);
  EXPECT_TRUE(recorder.events.empty());
  input.PointerUp({50, 50});
  world.Tick(kStep);

  recorder.SetEnabled(true);
  input.PointerDown({50, 50});
  world.Tick(kStep);
  world.Destroy(box);
  world.Tick(kStep);
  input.PointerUp({50, 50});
  world.Tick(kStep);  // must not reach the destroyed object
  EXPECT_FALSE(input.Pointer().Held());
}

}  // namespace
