// The progress bar rates the enclosure by its milestones, pops up again when
// one changes while shown, closes three seconds after the last show, and the
// panel's teleport charges its fee only to those who can pay it.
#include <gtest/gtest.h>

#include "enclosure_fixture.h"
#include "game/enclosures/enclosure_progress_bar.h"

namespace {

using game::EnclosureProgressBarHandler;
using testing_support::EnclosureTest;

// A progress bar handler wired by hand, with a single record named "Lion" that points at the
// enclosure of the base fixture. The base SetUp has to run first, because the record copies
// `enclosure` from it. Tests address the record as index 0.
class ProgressBarTest : public EnclosureTest {
 protected:
  void SetUp() override {
    EnclosureTest::SetUp();
    bar = Create("ProgressBar").AddComponent<EnclosureProgressBarHandler>();
    bar->progressBarUI = &Create("Bar");
    bar->progressSlider = Create("BarSlider").AddComponent<engine::Slider>();
    bar->progressPercentageText = Create("BarPercent").AddComponent<engine::Text>();
    bar->enclosureNameText = Create("BarName").AddComponent<engine::Text>();
    bar->animalImage = Create("BarImage").AddComponent<engine::Image>();
    // Both lists get one mark per milestone. The bar's marks are children of the bar object, while
    // the panel's marks stand on their own.
    for (int i = 0; i < EnclosureProgressBarHandler::kMilestones; ++i) {
      bar->checkboxes.emplace_back(&Create("Mark", &bar->progressBarUI->transform()));
      bar->checkboxesProgressPanel.emplace_back(&Create("PanelMark"));
    }
    bar->objAndQuestPanel = &Create("ObjectivesPanel");
    bar->progressPanel_UI = &Inactive("ProgressPanel");
    bar->setPathButton = Create("SetPath").AddComponent<engine::Button>();
    bar->teleportButton = Create("Teleport").AddComponent<engine::Button>();
    game::ProgressData record;
    record.name = "Lion";
    record.enclosureData = enclosure;
    bar->allEnclosureProgressData.push_back(record);
    // The frame runs after the wiring, so the component never meets a frame with its widgets or
    // its record still unset.
    RunFrames(1);
  }
  std::string Percent() const { return bar->progressPercentageText->text; }
  float Slider() const { return bar->progressSlider->Value(); }

  EnclosureProgressBarHandler* bar = nullptr;
};

// CheckBinary packs the marks into a decimal number, one digit per flag. The unlock and one
// adoption give 110000, two ones and 40%; the second adoption turns on the fifth digit, 110010,
// for three ones and 60%.
TEST_F(ProgressBarTest, ShowsFortyThenPopsUpAgainAndAnimatesToSixty) {
  prefs.SetInt(game::keys::EnclosureUnlocked("Lion"), 1);
  animals->Animals[0]->SetAdoptedState(true);
  bar->InitializeProgressBar(enclosure);
  EXPECT_EQ(Percent(), "progress 40%");
  EXPECT_EQ(bar->enclosureNameText->text, "Lion Enclosure");
  EXPECT_EQ(bar->animalImage->sprite, "lion_Leo");
  EXPECT_EQ(bar->CheckBinary(), 110000);
  // The slider is read on the first frame it passes 40, so the upper bound of 41 limits a single
  // animation step to at most one unit of overshoot.
  ASSERT_TRUE(RunUntil(150, [&] { return Slider() > 40; }));
  EXPECT_LE(Slider(), 41);

  animals->Animals[1]->SetAdoptedState(true);
  // Nothing is called on the bar after the second adoption, so the new digit can come only from
  // the handler's own poll.
  ASSERT_TRUE(RunUntil(60, [&] { return bar->CheckBinary() == 110010; })) << "polled once a second";
  EXPECT_TRUE(bar->IsShowingProgressBar());
  ASSERT_TRUE(RunUntil(120, [&] { return Slider() > 60; }));
  EXPECT_LE(Slider(), 61);
  EXPECT_EQ(Percent(), "progress 60%");
  EXPECT_EQ(bar->CheckBinary(), 110010);
}

// The shows come at 0 s and 2 s. At 4.5 s the bar must still be up, which fails if the first
// show's timer still closes it at 3 s; at 5.1 s the second show's three seconds are over.
TEST_F(ProgressBarTest, AShowTwoSecondsAfterTheFirstKeepsTheBarForThreeMoreSeconds) {
  bar->ShowProgressBar(true);
  RunSeconds(2);
  bar->ShowProgressBar(true);
  RunSeconds(2.5f);
  EXPECT_TRUE(bar->IsShowingProgressBar());
  RunSeconds(0.6f);
  EXPECT_FALSE(bar->IsShowingProgressBar());
}

TEST_F(ProgressBarTest, AFullBarStopsAnimatingAtTheEnd) {
  prefs.SetInt(game::keys::EnclosureUnlocked("Lion"), 1);
  prefs.SetInt(game::keys::FeedingStationUnlocked("Lion"), 1);
  prefs.SetInt(game::keys::FeedCount("Lion"), 1);
  // Adopting every animal, on top of the three stored flags, meets all that a record of four steps
  // asks for, so the progress comes out at exactly 100.
  for (auto& animal : animals->Animals) animal->SetAdoptedState(true);
  bar->allEnclosureProgressData[0].progressSteps = 4;
  bar->InitializeProgressSelected(0);
  EXPECT_FLOAT_EQ(bar->enclosureProgressData.currentProgress, 100);
  // Elsewhere the slider is seen running just past its target. Here it has to come to rest on 100
  // itself, and the routine count shows that the animation has ended and is not still waiting to
  // get beyond it.
  RunSeconds(5);
  EXPECT_FLOAT_EQ(Slider(), 100);
  EXPECT_LE(bar->RunningRoutineCount(), 1u) << "only the poll may still wait";
}

// One press of the teleport button: the balance before it, whether the fee can be paid, and the
// balance afterwards.
struct TeleportCase {
  int balance;
  bool teleports;
  int after;
};

class PanelTeleport : public ProgressBarTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(PanelTeleport, ChargesOneHundredOnlyWhenThePlayerHasIt) {
  prefs.SetInt(game::keys::kDuzivari, GetParam().balance);
  bar->InitializeProgressSelected(0);
  EXPECT_TRUE(bar->progressPanel_UI->ActiveSelf());
  bar->teleportButton->Click();
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), GetParam().after);
  // The two outcomes exclude each other: a refusal opens the cash notice and leaves the objectives
  // panel up, while a teleport hides the objectives and opens no notice.
  EXPECT_EQ(zoo->NotEnoughCashPanel->ActiveSelf(), !GetParam().teleports);
  EXPECT_EQ(bar->objAndQuestPanel->ActiveSelf(), !GetParam().teleports);
}

// The two balances sit on either side of the fee: 99 is refused and stays 99, and 100 is just
// enough and leaves 0.
INSTANTIATE_TEST_SUITE_P(Fee, PanelTeleport,
                         ::testing::Values(TeleportCase{99, false, 99}, TeleportCase{100, true, 0}));

}  // namespace
