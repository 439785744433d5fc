// Analytics events reach the log filtered to letters, digits and underscores.
#include "game/ads/bk_analytics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/world_fixture.h"

namespace {

using game::BKAnalytics;

// Checks the event name filter on its own, then through the handler that logs a gameplay event
// twice.
TEST(AnalyticsFilter, KeepsEventNamesToSafeCharacters) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Leading digits, dots and spaces are dropped, so "12.5 Level done" becomes "Level_done". A run
  // of other characters gives one underscore, but each space gives its own: "a - b" becomes
  // "a___b". The two bytes of the accented letter form one such run, and the space after it adds
  // the second underscore.
  const Case cases[] = {
      {"3. Feed Lion!", "Feed_Lion_"},
      {"12.5 Level done", "Level_done"},
      {"..  9Start", "Start"},
      {"ClaimedDailyR50Coins", "ClaimedDailyR50Coins"},
      {"Coins x2", "Coins_x2"},
      {"a--b!!c", "a_b_c"},
      {"a - b", "a___b"},
      {"Zoo: Lion's den", "Zoo__Lion_s_den"},
      {"Caf\xc3\xa9 open", "Caf__open"},
      {"_keep_", "_keep_"},
      {"", ""},
      {"123", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BKAnalytics::Filter(c.text), c.logged) << c.text;
}

class AnalyticCallTest : public testing_support::WorldTest {};

TEST_F(AnalyticCallTest, AGameplayEventIsLoggedTwiceFiltered) {
  auto* handler = Create("Analytics").AddComponent<game::AnalyticCallHandler>();
  engine::LogCapture log;
  handler->GoogleAnalytic("1. Enclosure Cleaned!");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Enclosure_Cleaned_");
  EXPECT_EQ(log.Lines()[1].text, "Enclosure_Cleaned_");
}

}  // namespace
