// Lists that must hold one entry per animal or per milestone are checked when
// the scene is built, and the report names the object and the list.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "enclosure_fixture.h"
#include "game/enclosures/enclosure_progress_bar.h"

namespace {

using testing_support::EnclosureTest;

// A third animal is added along with its button, image and price, but without a spawn point. That
// leaves one list out of step, 2 against 3, so the error count must be exactly 1.
TEST_F(EnclosureTest, TooFewSpawnPointsAreReportedByName) {
  // The report quotes the object's name, so the name is set before the check runs.
  animals->gameObject().SetName("Lion");
  animals->Animals.push_back(Animal("Kiara", "Female", 40));
  animals->Adopt.emplace_back(Create("Adopt2").AddComponent<engine::Button>());
  animals->AnimalAdopted.emplace_back(Create("Adopted2").AddComponent<engine::Image>());
  animals->Price.emplace_back(Create("Price2").AddComponent<engine::Text>());
  engine::LogCapture log;
  engine::Scene* scene = world.Scenes().ActiveScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(animals->ValidateSceneData(*scene));
  EXPECT_TRUE(log.Contains("AnimalDataManager 'Lion' has 2 spawn points for 3 animals"));
  EXPECT_EQ(scene->DataErrorCount(), 1);
}

// The untouched fixture is the counterpart: its lists agree, so a check that complained about
// sound data would fail here.
TEST_F(EnclosureTest, SoundAdoptionDataReportsNothing) {
  engine::LogCapture log;
  engine::Scene* scene = world.Scenes().ActiveScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(animals->ValidateSceneData(*scene));
  EXPECT_EQ(scene->DataErrorCount(), 0);
}

// The panel's list has its five marks and the bar's has four, so the message must say which of the
// two lists is short.
TEST_F(EnclosureTest, AProgressBarWithFourCheckMarksIsReported) {
  auto* bar = Create("ProgressBar").AddComponent<game::EnclosureProgressBarHandler>();
  for (int i = 0; i < 4; ++i) bar->checkboxes.emplace_back(&Create("Mark"));
  for (int i = 0; i < 5; ++i) bar->checkboxesProgressPanel.emplace_back(&Create("PanelMark"));
  engine::LogCapture log;
  EXPECT_FALSE(bar->ValidateSceneData(*world.Scenes().ActiveScene()));
  EXPECT_TRUE(log.Contains("EnclosureProgressBarHandler 'ProgressBar' has 4 check marks on the bar"));
}

}  // namespace
