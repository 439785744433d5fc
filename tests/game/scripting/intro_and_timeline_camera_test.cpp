// A cut-scene's intro object switches its cameras with itself and says so;
// the cut-scene camera looks at and follows the stored character, if any.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/world.h"
#include "game/core/pref_keys.h"
#include "game/scripting/timeline_events.h"
#include "support/game_fixture.h"

namespace {

using IntroEventsTest = testing_support::GameTest;

// Checks two cut-scene components against the objects they control. IntroEvents is driven by
// switching its own object on and off, and the test watches the camera object and the order of the
// two announcements. TimelinePlayerSet is driven by a stored character index: the parameterized
// test builds it with two targets, runs a frame and reads what the virtual camera was bound to.
TEST_F(IntroEventsTest, TheCamerasComeAndGoWithTheIntroAndEachEdgeIsAnnounced) {
  std::string log;
  engine::GameObject& cameras = Create("IntroCameras");
  cameras.SetActive(false);
  engine::GameObject& intro = Create("Intro");
  // Switched off before the component is added, so the cameras and listeners are in place when the
  // first activation comes.
  intro.SetActive(false);
  auto* events = intro.AddComponent<game::IntroEvents>();
  events->Cameras = &cameras;
  events->OnTimelineStart.AddListener([&] { log += "start;"; });
  events->OnTimelineEnd.AddListener([&] { log += "end;"; });
  intro.SetActive(true);
  EXPECT_TRUE(cameras.ActiveSelf());
  intro.SetActive(false);
  EXPECT_FALSE(cameras.ActiveSelf());
  EXPECT_EQ(log, "start;end;");
}

// One combination of stored index and binding flags. The flag bound is true when the index falls
// inside the two-entry target list.
struct PlayerSetCase {
  int character;
  bool lookAt, follow;
  bool bound;  // the camera ends up on target `character`
};

class TimelinePlayerSetTest : public testing_support::GameTest,
                              public ::testing::WithParamInterface<PlayerSetCase> {};

TEST_P(TimelinePlayerSetTest, BindsTheStoredCharacterAsAsked) {
  const PlayerSetCase& c = GetParam();
  // Must be stored before the frame below, in which the component reads it.
  prefs.SetInt(game::keys::kCharacter, c.character);
  engine::VirtualCamera* camera = nullptr;
  game::TimelinePlayerSet* set = nullptr;
  {
    engine::World::BuildScope scope(world);
    camera = Create("CutsceneCamera").AddComponent<engine::VirtualCamera>();
    set = Create("PlayerSet").AddComponent<game::TimelinePlayerSet>();
    set->Camera = camera;
    // Two targets make 0 and 1 the valid indexes.
    for (int i = 0; i < 2; ++i) set->Targets.emplace_back(&Create("Character" + std::to_string(i)).transform());
    set->LookAt = c.lookAt;
    set->Follow = c.follow;
  }
  RunFrames(1);
  // The list is indexed only when the case is bound, so the out-of-range 5 is not used as a
  // subscript; null is expected instead.
  const engine::Transform* target =
      c.bound ? set->Targets[static_cast<std::size_t>(c.character)].Get() : nullptr;
  EXPECT_EQ(camera->lookAt.Get(), c.lookAt ? target : nullptr);
  EXPECT_EQ(camera->follow.Get(), c.follow ? target : nullptr);
}

// The middle cases switch one flag off at a time, to show that the two bindings are independent.
// The last asks for both with index 5 of two targets, so both must stay null.
INSTANTIATE_TEST_SUITE_P(Cases, TimelinePlayerSetTest,
                         ::testing::Values(PlayerSetCase{1, true, true, true},
                                           PlayerSetCase{0, true, false, true},
                                           PlayerSetCase{0, false, true, true},
                                           PlayerSetCase{5, true, true, false}));

}  // namespace
