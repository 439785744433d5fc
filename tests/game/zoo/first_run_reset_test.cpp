// The first-run reset writes zeros over station flags, feeding counts, adopted
// flags and checkpoints, marks the game started, and never runs again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/core/checkpoint_data.h"
#include "game/zoo/game_progress_resetter.h"
#include "support/game_fixture.h"

namespace {

// Runs the reset against one enclosure, one animal and one checkpoint, then reads the preferences
// it wrote. SetUp fills the resetter's three lists, and nothing is reset until a test calls
// InitScriptableData, so a test can first store the progress it expects to be overwritten or kept.
// The started mark decides which of the two happens.
class FirstRunResetTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    resetter = Create("Resetter").AddComponent<game::GameProgressResetter>();
    auto lion = std::make_shared<game::AnimalEnclosure>();
    lion->AnimalName = "Lion";
    resetter->AnimalEnclosures = {lion};
    auto leo = std::make_shared<game::AnimalData>();
    leo->Name = "Leo";
    leo->AnimalBreed = "Lion";
    resetter->AnimalData = {leo};
    auto checkpoint = std::make_shared<game::CheckpointScriptableData>();
    checkpoint->Name = "Zoo";
    checkpoint->ChapterNum = 1;
    // Chapter 1 and checkpoint 12 run together behind the name without a separator, which gives
    // the key Zoo112 read below.
    checkpoint->CheckpointNum = 12;
    resetter->CheckPointsData = {checkpoint};
  }
  game::GameProgressResetter* resetter = nullptr;
};

TEST_F(FirstRunResetTest, AFreshStoreGetsOnlyZerosAndTheStartedMark) {
  resetter->InitScriptableData();
  auto entries = prefs.Entries();
  // Five zeroed keys plus the started mark make six, so an extra key written by the reset would
  // fail here.
  ASSERT_EQ(entries.size(), 6u);
  for (const auto& entry : entries) {
    if (entry.key == game::keys::kGameStarted)
      EXPECT_EQ(entry.value, "1");
    else
      EXPECT_EQ(entry.value, "0") << entry.key;
  }
  for (const char* key : {"LionFeedingStationUnlocked", "LionAnimalControlUnlocked",
                          "LionFeedCount", "LionLeoAdopted", "Zoo112"})
    EXPECT_TRUE(prefs.HasKey(key)) << key;
  // Tests for absence, since a stored 0 would also mean that the reset had touched the purchase.
  EXPECT_FALSE(prefs.HasKey("LionEnclosureUnlocked"));
}

TEST_F(FirstRunResetTest, KeepsTheEnclosureBoughtAndClearsItsStations) {
  prefs.SetInt("LionEnclosureUnlocked", 1);
  prefs.SetInt("LionFeedCount", 4);
  prefs.SetInt("LionLeoAdopted", 1);
  resetter->InitScriptableData();
  EXPECT_EQ(prefs.GetInt("LionEnclosureUnlocked"), 1);
  EXPECT_EQ(prefs.GetInt("LionFeedCount"), 0);
  EXPECT_EQ(prefs.GetInt("LionLeoAdopted"), 0);
}

TEST_F(FirstRunResetTest, ALaterStartLeavesProgressUntouched) {
  // With the mark already stored, the 4 feedings and the checkpoint flag below must come through
  // the call unchanged.
  prefs.SetInt(game::keys::kGameStarted, 1);
  prefs.SetInt("LionFeedCount", 4);
  prefs.SetInt("Zoo112", 1);
  resetter->InitScriptableData();
  EXPECT_EQ(prefs.GetInt("LionFeedCount"), 4);
  EXPECT_EQ(prefs.GetInt("Zoo112"), 1);
}

}  // namespace
