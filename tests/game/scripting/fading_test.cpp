// The screen fader: DoFading blocks input, fades at its speed after its wait,
// fires OnFadeEnd once there and restarts cleanly; FadeCall blacks the screen
// out for a while and clears it again.
#include <gtest/gtest.h>

#include "engine/ui/widget_group.h"
#include "game/session/game_manager.h"
#include "game/scripting/fading.h"
#include "support/world_fixture.h"

namespace {

using game::Fading;
using game::FadingMode;

// The group starts inactive, so the tests can see DoFading switch it on. The ends counter shows
// how often OnFadeEnd has fired.
class FadingTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    group = Create("Fader").AddComponent<engine::WidgetGroup>();
    group->gameObject().SetActive(false);
    fading = Create("Fading").AddComponent<Fading>();
    fading->Fader = group;
    fading->OnFadeEnd.AddListener([this] { ++ends; });
  }

  engine::WidgetGroup* group = nullptr;
  Fading* fading = nullptr;
  int ends = 0;
};

TEST_F(FadingTest, FadeInAtSpeedTwoTakesHalfASecond) {
  // The arguments are mode, speed and wait. Speed is alpha per second, so 2 needs 0.5 s: about 0.9
  // is reached at 0.45 s and the full 1 by 0.55 s.
  fading->DoFading(FadingMode::FadeIn, 2, 0);
  EXPECT_TRUE(group->gameObject().ActiveSelf());
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  RunSeconds(0.45f);
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_EQ(ends, 0);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_TRUE(group->gameObject().ActiveSelf());
}

TEST_F(FadingTest, FadingAgainMidwayRestartsFromTheStart) {
  fading->DoFading(FadingMode::FadeIn, 2, 0);
  RunSeconds(0.25f);
  EXPECT_GT(group->alpha, 0.3f);
  fading->DoFading(FadingMode::FadeIn, 2, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // By now 0.7 s have passed since the first call, whose fade would have ended at 0.5 s. No end
  // event yet shows that the restart dropped it.
  RunSeconds(0.45f);
  EXPECT_EQ(ends, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(ends, 1);
}

TEST_F(FadingTest, FadeOutWaitsThenClears) {
  // One second of waiting at full alpha and one of fading end at 2 s, just inside the 2.1 s run
  // below.
  fading->DoFading(FadingMode::FadeOut, 1, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(FadingTest, FadeOutOnLoadRunsFromTheInitialisationList) {
  // Detaches the fixture's own fader, so that only the scene fader can change the group.
  fading->Fader = nullptr;
  auto& gmObject = Create("GameManager");
  gmObject.AddComponent<game::GameManager>();
  auto& go = Create("SceneFader");
  // The object stays off while its fields are filled in, so the settings are in place when it is
  // activated.
  go.SetActive(false);
  auto* scene = go.AddComponent<Fading>();
  scene->InitFromGameManager = true;
  scene->FadeOutOnLoad = true;
  scene->Fader = group;
  go.SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(group->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(FadingTest, FadeCallDarkensThenClears) {
  auto* call = Create("Blackout").AddComponent<game::FadeCall>();
  call->Speed = 2;
  // At speed 2 the screen is dark after 0.5 s. It is clear again by 1.55 s, so the one second
  // counts from the call and not from full darkness.
  call->Fade(1);
  RunSeconds(0.55f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // A blackout does not fire the fader's OnFadeEnd, so listeners there hear nothing of it.
  EXPECT_EQ(ends, 0);
}

}  // namespace
