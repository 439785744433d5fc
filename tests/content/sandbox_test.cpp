// The self-checking sandbox scenes, run as the game registers them: each ends
// the run by itself, with exit code 0 when what it checks held, and says so
// in the log; a scene that never decides within its time is a failure too.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/sandbox/fish_school_check.h"
#include "content/sandbox/focus_and_fade.h"
#include "content/sandbox/spray_gun_check.h"
#include "content/sandbox/story.h"
#include "content/sandbox/walk_around_wall.h"
#include "content/scene_registry.h"
#include "content/shapes.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/player/camera_focus.h"
#include "game/scripting/delay_trigger_event.h"
#include "game/scripting/fading.h"
#include "support/game_fixture.h"

namespace {

// Plays scenes that judge themselves and reads their verdict from outside, through two things: the
// world's exit code and the captured log. The fixture registers the scenes, loads one by name and
// steps frames until the world asks to quit. Two parameterised suites built on it take the
// opposite course: they load a scene, let it run some frames, disturb one piece and expect exit
// code 1 with a matching log line. Together they show that a scene can fail as well as pass. Log
// wording is shared with the scenes, so the two must change together.
class SandboxTest : public testing_support::GameTest {
 protected:
  // Loads `scene` and runs it until it asks to quit; false if it never does.
  bool Play(const std::string& scene, int maxFrames) {
    // Registration happens here, not in SetUp, so a test that loads its scene without Play has to
    // register first.
    content::RegisterScenes(world.Scenes());
    // A scene that fails to load also gives false, so it shows up under the callers' "never
    // decided" message.
    if (!world.Scenes().LoadScene(scene)) return false;
    return RunUntil(maxFrames, [&] { return world.QuitRequested(); });
  }
  // The lookup is dereferenced unchecked: call it only once a scene holding a "Keeper" is loaded.
  engine::Transform& Keeper() { return world.Find("Keeper")->transform(); }

  // Built with the fixture, before a test body loads its scene, so lines logged during loading are
  // captured too.
  engine::LogCapture log;
};

TEST_F(SandboxTest, AFishSchoolOfTwoAndAHalfIsThreeFishThatStayInTheirBox) {
  // 60 * 62 is 3720 frames: at 60 frames a second, two seconds more than the 60 s the fish must
  // hold out.
  ASSERT_TRUE(Play(content::kFishSchoolScene, 60 * 62)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0);
  EXPECT_TRUE(log.Contains("FishSchool: 3 fish stayed in their box for 60 s"));
}

TEST_F(SandboxTest, TheSprayGunWinsOnTargetAndRunsDryOffIt) {
  // The budget has to cover both halves of the check, the win and the 10000 spraying steps until
  // dry.
  ASSERT_TRUE(Play(content::kSprayGunScene, 60 * 240)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0);
  EXPECT_TRUE(log.Contains("SprayGun: won after"));
  EXPECT_TRUE(log.Contains("SprayGun: ran dry after 10000 spraying steps"));
}

TEST_F(SandboxTest, KeeperWalksAroundTheWallToTheTarget) {
  ASSERT_TRUE(Play(content::kWalkAroundWallScene, 60 * 40)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0);
  EXPECT_TRUE(log.Contains("WalkAroundWall: the keeper arrived at"));
  // Two lines with this prefix are set aside, the arrival among them, so five are needed to leave
  // three positions.
  EXPECT_GE(log.Count("WalkAroundWall: ") - 2, 3)
      << "positions printed every second of a walk of 18 m";
}

// A walk gone wrong, made so on the scene's second frame: the run must fail
// and say why.
struct SpoiledWalk {
  // Becomes the end of the test's name, so it must be unique and use only letters and digits.
  const char* name;
  std::function<void(engine::Scene&, engine::Transform& keeper)> spoil;
  // The text that follows "WalkAroundWall: the keeper " in the log; a leading part of the message
  // is enough.
  const char* verdict;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class SpoiledWalkTest : public SandboxTest, public ::testing::WithParamInterface<SpoiledWalk> {};

TEST_P(SpoiledWalkTest, TheRunFailsAndSaysWhy) {
  content::RegisterScenes(world.Scenes());
  ASSERT_TRUE(world.Scenes().LoadScene(content::kWalkAroundWallScene));
  RunFrames(2);
  GetParam().spoil(*world.Scenes().ActiveScene(), Keeper());
  // 2400 frames, or 40 s, outlast the scene's own 30 s limit, so a blocked keeper is reported by
  // the scene before this loop gives up.
  ASSERT_TRUE(RunUntil(60 * 40, [&] { return world.QuitRequested(); }));
  EXPECT_EQ(world.ExitCode(), 1);
  EXPECT_TRUE(log.Contains(std::string("WalkAroundWall: the keeper ") + GetParam().verdict));
  // Guards against a scene that reports the failure and then claims the arrival as well.
  EXPECT_FALSE(log.Contains("the keeper arrived"));
}

INSTANTIATE_TEST_SUITE_P(Walks, SpoiledWalkTest,
                         ::testing::Values(
                             // A second wall across the whole floor leaves no way round.
                             SpoiledWalk{"WalledIn",
                                         [](engine::Scene& scene, engine::Transform&) {
                                           content::MakeSolid(scene, "Blocker", content::Shape::Box,
                                                              {0, 1, -3}, {30, 2, 0.5f},
                                                              {1, 0, 0, 1});
                                         },
                                         "has not arrived after 30 s"},
                             SpoiledWalk{"PushedIntoTheWall",
                                         [](engine::Scene&, engine::Transform& keeper) {
                                           keeper.SetPosition({2, 0, 0});
                                         },
                                         "stands inside the wall"},
                             SpoiledWalk{"DroppedUnderTheFloor",
                                         [](engine::Scene&, engine::Transform& keeper) {
                                           keeper.SetPosition({0, -3, -6});
                                         },
                                         "fell below the floor"}),
                         [](const ::testing::TestParamInfo<SpoiledWalk>& param) {
                           // Names cases by word instead of index, as in
                           // Walks/SpoiledWalkTest.TheRunFailsAndSaysWhy/WalledIn.
                           return std::string(param.param.name);
                         });

TEST_F(SandboxTest, FocusFadeAndDelayFireOnTheirFrames) {
  ASSERT_TRUE(Play(content::kFocusAndFadeScene, 60 * 10)) << "the scene never decided";
  // On failure the last log line is printed; the empty check is needed because back() on an empty
  // list is undefined.
  EXPECT_EQ(world.ExitCode(), 0) << "first line off: "
                                 << (log.Lines().empty() ? "" : log.Lines().back().text);
  EXPECT_TRUE(log.Contains("FocusAndFade: all 11 fired on time"));
  // The summary gives only a number, so these five are also looked up by name, and a failure
  // prints the missing one.
  for (const char* name : {"FocusStart", "FocusEnd", "FadeInEnd", "FadeOutEnd", "DelayedEvent"})
    EXPECT_TRUE(log.Contains(std::string("FocusAndFade: ") + name + " fired on frame")) << name;
}

// A piece that runs off its timing, made so after `frames` frames: the run
// must fail and name it.
struct SpoiledTiming {
  const char* name;
  // Frames run before the disturbance; it decides which phase is hit, such as 35 to catch the fade
  // midway.
  int frames;
  std::function<void(engine::World&)> spoil;
  const char* verdict;
};

class SpoiledTimingTest : public SandboxTest,
                          public ::testing::WithParamInterface<SpoiledTiming> {};

TEST_P(SpoiledTimingTest, TheRunFailsNamingTheFirstOffItsFrame) {
  content::RegisterScenes(world.Scenes());
  ASSERT_TRUE(world.Scenes().LoadScene(content::kFocusAndFadeScene));
  RunFrames(GetParam().frames);
  GetParam().spoil(world);
  ASSERT_TRUE(RunUntil(60 * 10, [&] { return world.QuitRequested(); }));
  EXPECT_EQ(world.ExitCode(), 1);
  EXPECT_TRUE(log.Contains(std::string("FocusAndFade: ") + GetParam().verdict))
      << GetParam().verdict;
  EXPECT_FALSE(log.Contains("fired on time"));
}

// Returns the live component, so a case's writes act on the running scene. Both lookups are
// dereferenced unchecked: the object and its component must exist.
template <class T>
T& Piece(engine::World& world, const char* object) {
  return *world.Find(object)->GetComponent<T>();
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, SpoiledTimingTest,
    ::testing::Values(
        SpoiledTiming{
            "ShotHeldLonger", 2,
            [](engine::World& w) { Piece<game::CameraFocus>(w, "FocusShot").FocusTimer = 3; },
            "FocusReleased did not fire on frame"},
        SpoiledTiming{"ReturnIsACut", 2,
                      [](engine::World& w) {
                        // Cut with a zero time replaces the blend back, so the verdict is about
                        // the view and not about an event's frame.
                        Piece<game::CameraFocus>(w, "FocusShot").BlendModeEnd = {
                            engine::CameraBlendStyle::Cut, 0, {}};
                      },
                      "the view cut away from the shot without a blend"},
        SpoiledTiming{"FadeRestartedMidway", 35,
                      [](engine::World& w) {
                        // Starting the fade-in again puts its end off the frame the scene expects,
                        // which is reported as not having fired.
                        Piece<game::Fading>(w, "Fading").DoFading(game::FadingMode::FadeIn, 2, 0);
                      },
                      "FadeInEnd did not fire on frame"},
        SpoiledTiming{"EventsRunEarly", 2,
                      [](engine::World& w) {
                        // Invokes the events directly, bypassing the delay. The verdict's "frame
                        // 2" repeats this case's frame count, so change both together.
                        Piece<game::DelayTriggerEvent>(w, "DelayedEvent").Events.Invoke();
                      },
                      "DelayedEvent fired on frame 2 instead of"}),
    [](const ::testing::TestParamInfo<SpoiledTiming>& param) {
      return std::string(param.param.name);
    });

}  // namespace

namespace {

TEST_F(SandboxTest, StoryChecksTypingSkipAndHandBackOnTheirFrames) {
  ASSERT_TRUE(Play(content::kStoryScene, 60 * 10)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0);
  // One summary line covers the whole sequence, so any change to its wording in the scene must be
  // made here too.
  EXPECT_TRUE(log.Contains("Story: typing, next, focus camera, delivery, skip and hand-back on time"));
}

}  // namespace
