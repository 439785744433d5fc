// The forced-ad timer: a countdown in its last five seconds, then an
// interstitial request, then a fresh countdown.
#include "game/ads/watch_ad_controller.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"

namespace {

// Steps one controller through a whole eight-second cycle, reading its label, panel and timer
// between steps. The facade is added only before the last step, in time for the request.
class WatchAdControllerTest : public ads_testing::AdsTest {};

TEST_F(WatchAdControllerTest, CountsDownShowsThePanelAndForcesAnAd) {
  engine::GameObject& root = Create("Timer");
  engine::GameObject& panel = Create("TimerPanel");
  auto* label = Create("TimerText").AddComponent<engine::Text>();
  auto* timer = root.AddComponent<game::WatchAdController>();
  timer->ForceAdTime = 8;
  timer->TimerPanel = &panel;
  timer->m_TimerTxt = label;
  RunFrames(1);
  RunSeconds(2);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(label->text, "Advertising Will Show in 6 Seconds");
  // Brings the total to 4.5 s, leaving about 3.5 s, which is inside the last five.
  RunSeconds(2.5f);
  EXPECT_TRUE(panel.ActiveSelf());
  engine::LogCapture log;
  Create("Facade").AddComponent<game::AddsCalling>();
  RunSeconds(4);
  EXPECT_TRUE(log.Contains("TimerAd Ads"));
  EXPECT_EQ(prefs.GetInt(game::keys::kShowAds), 1) << "the forced ad went through the facade";
  // The 8.5 s run so far pass the 8 s mark by half a second, so the restarted timer stands near
  // 7.5.
  EXPECT_GT(timer->AdTimer, 7);
  EXPECT_FALSE(panel.ActiveSelf());
}

}  // namespace
