// Stations and locks follow the stored state of the enclosure; buying pays the
// exact price, completes the chapter's first objective and rewards gems.
#include <gtest/gtest.h>

#include "enclosure_fixture.h"

namespace {

using testing_support::EnclosureTest;

// Checks that the station objects of an enclosure mirror its stored state, and that buying changes
// cash, gems, panels and that state together. The table-driven part writes a state, calls
// CheckStations and compares five objects with the row. The remaining tests call the enclosure's
// own methods on the shared fixture, where the price is 1000.
struct StationCase {
  const char* scenario;
  bool unlocked, adopted, feeding;
  // Expected active state of each object once CheckStations has run, in the order the test
  // compares them.
  bool lock, adoption, feedingStation, feedingLock, control;
};

class StationsFromStoredState : public EnclosureTest,
                                public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationsFromStoredState, CheckStationsShowsWhatTheStoreSays) {
  const StationCase& c = GetParam();
  enclosure->CheckStations();  // the zoo starts locked
  prefs.SetInt(game::keys::EnclosureUnlocked("Lion"), c.unlocked);
  prefs.SetInt(game::keys::FeedingStationUnlocked("Lion"), c.feeding);
  // Only the first of the two animals is changed; one adoption is enough to bring up the control
  // station.
  animals->Animals[0]->SetAdoptedState(c.adopted);
  // The earlier call has already arranged the stations as locked, so this one must also switch
  // objects back on, not just hide them.
  enclosure->CheckStations();
  EXPECT_EQ(enclosure->EnclosureLock->ActiveSelf(), c.lock) << c.scenario;
  EXPECT_EQ(enclosure->AnimalAdoptionStation->ActiveSelf(), c.adoption) << c.scenario;
  EXPECT_EQ(enclosure->FeedingStation->ActiveSelf(), c.feedingStation) << c.scenario;
  EXPECT_EQ(enclosure->AnimalFeedingStaionLock->ActiveSelf(), c.feedingLock) << c.scenario;
  EXPECT_EQ(enclosure->AnimalControlStation->ActiveSelf(), c.control) << c.scenario;
}

// In these rows the feeding station follows its own unlock, even with no animal. Its lock shows
// only when there is an animal and feeding is not yet unlocked, and control needs an animal.
INSTANTIATE_TEST_SUITE_P(
    Enclosure, StationsFromStoredState,
    ::testing::Values(
        StationCase{"locked", false, false, false, true, false, false, false, false},
        // Feeding station, its lock and control stay hidden until an adoption.
        StationCase{"bought, no animal", true, false, false, false, true, false, false, false},
        StationCase{"bought, one animal", true, true, false, false, true, false, true, true},
        StationCase{"feeding unlocked, no animal", true, false, true, false, true, true, false, false},
        StationCase{"feeding unlocked, animal", true, true, true, false, true, true, false, true}));

TEST_F(EnclosureTest, BuyingWithExactlyThePriceLeavesZeroAndRewardsGems) {
  prefs.SetInt(game::keys::kDuzivari, 1000);
  int unlocks = 0;
  enclosure->ON_EnclosureUnLock.AddListener([&] { ++unlocks; });
  enclosure->BuyEnclosure();
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 0);
  EXPECT_EQ(prefs.GetInt(game::keys::kVezozur), 5);
  EXPECT_TRUE(enclosure->GetUnlockedState());
  EXPECT_FALSE(enclosure->EnclosureLock->ActiveSelf());
  EXPECT_FALSE(zoo->BuyEnclosurePanel->ActiveSelf());
  EXPECT_TRUE(zoo->RewardPanel->ActiveSelf());
  EXPECT_EQ(unlocks, 1);
}

// 2500 would pay for two purchases, so only the stored unlock can stop the second. The balance
// stays at 1500 instead of falling to 500.
TEST_F(EnclosureTest, BuyingAnEnclosureAlreadyBoughtChargesAndRewardsNothing) {
  prefs.SetInt(game::keys::kDuzivari, 2500);
  enclosure->BuyEnclosure();
  // Opened again by hand to show that the refused second purchase closes the panel too.
  zoo->BuyEnclosurePanel->SetActive(true);
  enclosure->BuyEnclosure();
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 1500);
  EXPECT_EQ(prefs.GetInt(game::keys::kVezozur), 5);
  EXPECT_FALSE(zoo->BuyEnclosurePanel->ActiveSelf());
}

TEST_F(EnclosureTest, BuyingWithoutEnoughCashOpensTheCashPanelAndStoresNothing) {
  prefs.SetInt(game::keys::kDuzivari, 999);
  enclosure->BuyEnclosure();
  EXPECT_TRUE(zoo->NotEnoughCashPanel->ActiveSelf());
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 999);
  EXPECT_FALSE(enclosure->GetUnlockedState());
  // A refusal must not even write a 0 under the key.
  EXPECT_FALSE(prefs.HasKey(game::keys::EnclosureUnlocked("Lion")));
}

// The two feedings are still counted after the reset, while both unlocks are gone.
TEST_F(EnclosureTest, ResetStatsLocksAgainButKeepsTheFeedingCount) {
  enclosure->UnlockEnclosure();
  enclosure->UnlockFeedingStation();
  enclosure->UpdateFeedingCount();
  enclosure->UpdateFeedingCount();
  enclosure->ResetStats();
  enclosure->CheckStations();
  EXPECT_TRUE(enclosure->EnclosureLock->ActiveSelf());
  EXPECT_FALSE(enclosure->GetFeeedingStationState());
  EXPECT_EQ(enclosure->GetFeedingCount(), 2);
}

}  // namespace
