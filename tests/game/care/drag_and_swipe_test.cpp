// The touch pieces of the care activities: a let-go drag object glides home
// a fixed fraction a frame, a dragged one entering its zone is dropped there,
// and swipes are judged by the larger of their two movements.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/services/device_facts.h"
#include "game/care/drag_interactions.h"
#include "game/care/swip.h"
#include "support/game_fixture.h"

namespace {

// Runs drag objects and swipes through a simulated world frame by frame, with scripted positions
// and touches. The drag tests get a camera, a tool and a trigger zone from Tool, move the tool by
// hand and check where the next frames leave it. The swipe tests fix the screen height before the
// swipe component exists, gather the fired events as words in one string and compare it. Frame
// lengths are passed in where the expected position depends on them.
class DragTest : public testing_support::GameTest {
 protected:
  // The zone is a one-unit cube centred at x = 5, so it starts at 4.5 and a tool of radius 0.2
  // near the origin stays clear of it. One frame runs before the tool is returned, so each test
  // starts in a world that has already ticked.
  game::DragObject& Tool(engine::Vector3 at) {
    engine::GameObject& eye = Create("Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    engine::GameObject& tool = Create("Tool");
    tool.transform().SetPosition(at);
    tool.AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    auto* drag = tool.AddComponent<game::DragObject>();
    engine::GameObject& zone = Create("Zone");
    zone.transform().SetPosition({5, 0, 0});
    auto* box = zone.AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);
    dropper = zone.AddComponent<game::Dropper>();
    dropper->TriggerTags = {"Untagged"};
    dropper->DropPos = &Create("DropPos").transform();
    drag->DropZone = dropper;
    RunFrames(1);
    return *drag;
  }
  game::Dropper* dropper = nullptr;
};

TEST_F(DragTest, ALetGoObjectCoversTwentyPercentOfTheWayAFrameAtFiftyFramesASecond) {
  game::DragObject& drag = Tool({0, 0, 0});
  // The tool is moved without being pressed, so it counts as let go, and home is the origin where
  // it was built. A frame of 0.02 s leaves 80% of the distance: 1 becomes 0.8, then 0.8 * 0.8 =
  // 0.64.
  drag.transform().SetPosition({1, 0, 0});
  RunFrames(1, 0.02f);
  EXPECT_NEAR(drag.transform().Position().x, 0.8f, 1e-5f);
  RunFrames(1, 0.02f);
  EXPECT_NEAR(drag.transform().Position().x, 0.64f, 1e-5f);
  drag.transform().SetPosition({1, 0, 0});
  RunFrames(1, 0.1f);  // ten frames a second or fewer: home in one frame
  EXPECT_NEAR(drag.transform().Position().x, 0, 1e-5f);
}

TEST_F(DragTest, AReachedObjectStillBecomesItsZonesTargetButIsNotDragged) {
  game::DragObject& drag = Tool({0, 0, 0});
  drag.ReachedDestination(true);
  // The press comes after the object was marked as reached, so it must not start a drag, yet the
  // collider has to end up disabled.
  drag.Pressed({{100, 100}, {0, 0}, {100, 100}});
  EXPECT_FALSE(drag.InUseNow());
  EXPECT_FALSE(drag.GetComponent<engine::Collider>()->Enabled());
}

// The drop the zone's trigger now performs: the pressed object that enters
// it settles on DropPos and no longer glides home.
TEST_F(DragTest, APressedObjectEnteringItsZoneIsDroppedThere) {
  game::DragObject& drag = Tool({0, 0, 0});
  // A kinematic body is not moved by forces, so the position set below is where the tool meets the
  // zone.
  drag.gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  int drops = 0;
  dropper->OnDrop.AddListener([&] { ++drops; });
  RunFrames(1);
  drag.Pressed({{0, 0}, {0, 0}, {0, 0}});
  drag.transform().SetPosition({5, 0, 0});
  // The tool stays with the zone for three frames, so a count of one also shows that the drop is
  // not repeated each frame.
  RunFrames(3, 0.02f);
  EXPECT_EQ(drops, 1);
  EXPECT_TRUE(drag.IsReached);
  EXPECT_EQ(drag.transform().Parent(), dropper->DropPos.Get());
  dropper->ResetVal();
  EXPECT_FALSE(drag.IsReached);
}

TEST_F(DragTest, WithoutADropZoneNothingHappens) {
  engine::GameObject& stray = Create("Stray");
  // This object has no zone, collider or camera to work with; a press has to be ignored instead of
  // failing.
  auto* drag = stray.AddComponent<game::DragObject>();
  RunFrames(1);
  drag->Pressed({{10, 10}, {0, 0}, {10, 10}});
  EXPECT_FALSE(drag->InUseNow());
}

class SwipeTest : public testing_support::GameTest {
 protected:
  // The height is set before the component is created so that it cannot start with the real
  // screen's value: 15% of 2160 is 324.
  void SetUp() override {
    engine::DeviceFacts facts = engine::DeviceFacts::Current();
    facts.screenHeight = 2160;
    engine::DeviceFacts::Set(facts);
    swip = Create("Swipes").AddComponent<game::Swip>();
    for (auto [event, name] : {std::pair{&swip->UpSwipe_Event, "up"}, std::pair{&swip->Down_Swipe_Event, "down"},
                               std::pair{&swip->swipeLeftEvents, "left"}, std::pair{&swip->swipeRightEvents, "right"}})
      event->AddListener([this, n = name] { heard += n; });
    RunFrames(1);
  }
  // The device facts are static, so the changed height would otherwise carry over into later
  // tests.
  void TearDown() override { engine::DeviceFacts::Reload(); }
  game::Swip* swip = nullptr;
  std::string heard;
};

TEST_F(SwipeTest, TheThresholdIsFifteenPercentOfTheScreenHeightAndTiesCountAsVertical) {
  EXPECT_EQ(swip->DragDistance(), 324);
  struct Case {
    engine::Vector2 to;
    std::string heard;
  };
  // Each `to` is an offset from the start point. A swipe needs more than 324 on its larger axis:
  // 324 exactly gives nothing, 325 is enough.
  const Case cases[] = {
      {{400, 400}, "up"},       // dx = dy: vertical
      {{-400, -400}, "down"},
      {{500, 100}, "right"},
      {{-500, 100}, "left"},
      {{324, 0}, ""},           // exactly the threshold: a tap
      {{0, -325}, "down"},
  };
  for (const Case& c : cases) {
    heard.clear();
    swip->Judge({1000, 1000}, engine::Vector2(1000, 1000) + c.to);
    EXPECT_EQ(heard, c.heard) << c.to.x << "," << c.to.y;
  }
}

TEST_F(SwipeTest, OneFingerIsJudgedWhenItLiftsAndTwoFingersAreNot) {
  auto& input = world.System<engine::InputSystem>();
  input.BeginTouch(1, {500, 500});
  RunFrames(1);
  input.MoveTouch(1, {500, 1000});
  // A frame runs after each touch call, so begin, move and lift are seen one at a time. The finger
  // travels 500, well above 324.
  RunFrames(1);
  input.EndTouch(1);
  RunFrames(1);
  EXPECT_EQ(heard, "up");
  heard.clear();
  input.BeginTouch(1, {500, 500});
  input.BeginTouch(2, {900, 500});
  RunFrames(1);
  // This finger moves 900 to the right, which would be heard as "right" if it were judged alone.
  input.MoveTouch(1, {1400, 500});
  RunFrames(1);
  input.EndTouch(1);
  RunFrames(1);
  EXPECT_EQ(heard, "") << "two fingers down: nothing judged";
}

TEST_F(SwipeTest, KeysStandInForTheFourSwipes) {
  auto& input = world.System<engine::InputSystem>();
  // The keys are pressed in the order up, down, left, right, and each is released before the next,
  // so the joined string proves both the mapping and one event per press.
  for (engine::Key key : {engine::Key::Space, engine::Key::KeypadEnter, engine::Key::P, engine::Key::O}) {
    input.SetKey(key, true);
    RunFrames(1);
    input.SetKey(key, false);
    RunFrames(1);
  }
  EXPECT_EQ(heard, "updownleftright");
}

}  // namespace
