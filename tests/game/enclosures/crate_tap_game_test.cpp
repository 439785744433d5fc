// The crate opens only when taps outpace the bar's decay; opening pays the
// gems, stores the adoption, spawns the chosen model and fires the first-time
// events once.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "enclosure_fixture.h"
#include "game/ads/bk_analytics.h"

namespace {

using testing_support::EnclosureTest;

using CrateTapGameTest = EnclosureTest;

// Plays the adoption from choosing an animal to continuing after the reveal, and checks gems,
// stored adoption, spawned model and panels. ChooseAndStartTapping brings the crate to the point
// where taps count, and the tests then click the tap button with or without frames in between.
// Frames matter twice: the bar decays during them, and opening is checked only after some have
// run.
struct TapCase {
  int taps;
  bool opens;
};

class CrateTapCount : public CrateTapGameTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CrateTapCount, OpensOnlyWhenTheBarReachesTheTop) {
  prefs.SetInt(game::keys::kVezozur, 50);
  ChooseAndStartTapping(0);
  // Evenly spread within one second; the bar loses 5 a second, a tap adds 10.
  for (int i = 0; i < GetParam().taps; ++i) {
    animals->TapBoxButton->Click();
    // Ten taps are 6 frames apart and add 100, less what decays over the second, so the crate
    // stays shut. Eleven are 60 / 11 = 5 frames apart; by the last tap 50 frames have cost about
    // 4, leaving roughly 106.
    RunFrames(60 / GetParam().taps);
  }
  RunFrames(2);
  EXPECT_EQ(Adopted(0), GetParam().opens);
  // The first animal costs 20, so opening takes 50 down to 30.
  EXPECT_EQ(Stored(std::string(game::keys::kVezozur)), GetParam().opens ? 30 : 50);
}

INSTANTIATE_TEST_SUITE_P(TenAndElevenTaps, CrateTapCount,
                         ::testing::Values(TapCase{10, false}, TapCase{11, true}));

TEST_F(CrateTapGameTest, OpeningSpawnsTheMaleModelAtTheRevealAndMovesItHomeOnContinue) {
  prefs.SetInt(game::keys::kVezozur, 50);
  ChooseAndStartTapping(0);
  // No frames run between these taps, so nothing decays.
  for (int i = 0; i < 11; ++i) animals->TapBoxButton->Click();
  RunFrames(2);
  ASSERT_TRUE(Adopted(0));
  engine::GameObject* spawned = animals->SpawnedAnimal();
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->Name(), "LionMale");
  // 20 is the depth of the reveal position; after Continue the model stands at x 10, the first
  // spawn point.
  EXPECT_NEAR(spawned->transform().Position().z, 20, 1e-4f);
  EXPECT_TRUE(zoo->AdoptionCompletePanel->ActiveSelf());
  EXPECT_EQ(animals->AnimalAdopted_Text->text,
            "You have adopted Leo. Lions sleep up to 20 hours a day.");
  EXPECT_FALSE(animals->Adopt[0]->gameObject().ActiveSelf());
  animals->AdoptionCompleteContinueButton->Click();
  EXPECT_NEAR(spawned->transform().Position().x, 10, 1e-4f);
  EXPECT_FALSE(zoo->AdoptionCompletePanel->ActiveSelf());
  EXPECT_TRUE(animals->HUD->ActiveSelf());
  RunSeconds(2.1f);
  EXPECT_FALSE(animals->DeliveryBox->ActiveSelf());
}

TEST_F(CrateTapGameTest, FirstAdoptionEventsFireOnceAndLowerCaseMaleGetsTheFemaleModel) {
  prefs.SetInt(game::keys::kVezozur, 100);
  // The gender is matched with its case, so "male" is not "Male" and the female model is used. The
  // swap comes before the loop, whose helper initialises the panel with the new list.
  animals->Animals[1] = Animal("Kovu", "male", 30);
  for (int index : {0, 1}) {
    ChooseAndStartTapping(index);
    for (int i = 0; i < 11; ++i) animals->TapBoxButton->Click();
    RunFrames(2);
    animals->AdoptionCompleteContinueButton->Click();
  }
  EXPECT_TRUE(Adopted(0) && Adopted(1));
  EXPECT_EQ(firstAdoptions, 1);
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(animals->SpawnedAnimal()->Name(), "LionFemale");
  // 100 less 20 for the first animal and 30 for the second.
  EXPECT_EQ(Stored(std::string(game::keys::kVezozur)), 50);
}

TEST_F(CrateTapGameTest, TooFewGemsOpensTheGemsPanelAndAnAbandonedDeliveryCostsNothing) {
  // Enough for the first animal at 20, not for the second at 30.
  prefs.SetInt(game::keys::kVezozur, 25);
  Create("Analytics").AddComponent<game::AnalyticCallHandler>();
  engine::LogCapture log;
  animals->Initialize();
  animals->Adopt[1]->Click();
  EXPECT_TRUE(log.Contains("Adopted_Lion_Nala")) << "the choice is reported either way";
  EXPECT_TRUE(zoo->NotEnoughCashPanel->ActiveSelf());
  EXPECT_FALSE(animals->DeliveryBox->ActiveSelf());
  animals->Adopt[0]->Click();
  EXPECT_TRUE(animals->DeliveryBox->ActiveSelf());
  // The tapping game is never started, so the crate stays closed however long it waits.
  RunSeconds(3);
  EXPECT_EQ(Stored(std::string(game::keys::kVezozur)), 25);
  EXPECT_FALSE(Adopted(0));
}

// Gems are tested when the animal is chosen and taken when the crate opens: a
// balance spent in between still opens the crate and goes below zero.
TEST_F(CrateTapGameTest, TheGemsAreTestedOnChoosingAndTakenOnOpening) {
  prefs.SetInt(game::keys::kVezozur, 20);
  ChooseAndStartTapping(0);
  EXPECT_EQ(Stored(std::string(game::keys::kVezozur)), 20) << "nothing is paid on choosing";
  prefs.SetInt(game::keys::kVezozur, 5);
  // Stops at the adoption, so no taps land on a crate that is already open.
  for (int i = 0; i < 11 && !Adopted(0); ++i) {
    animals->TapBoxButton->Click();
    RunFrames(5);
  }
  EXPECT_TRUE(Adopted(0));
  EXPECT_EQ(Stored(std::string(game::keys::kVezozur)), -15);
  EXPECT_FALSE(zoo->NotEnoughCashPanel->ActiveSelf());
}

}  // namespace
