// The first three objectives complete themselves from the chapter enclosure's
// state, nesting through ObjectiveComplete; scene-completed objectives stay
// complete, and the all-done event fires on every check while all are done.
#include <gtest/gtest.h>

#include "zoo_fixture.h"

namespace {

using testing_support::ZooTest;

// Checks how enclosure state turns into completed objectives, marks and panel text. In each
// chapter, index 0 stands for buying the enclosure, 1 for adopting and 2 for the feeding station.
// Tests set the state first, then trigger a check with calls such as ReloadThis or
// CheckAllObjectives, and read back the stored flags and the HUD. Completions nest, so the
// all-done event may fire more than once in a pass, and its count is compared with a lower bound
// or an earlier value.
TEST_F(ZooTest, OneEnclosureStateCompletesAllThreeObjectivesInOnePass) {
  prefs.SetInt(game::keys::EnclosureUnlocked("Lion"), 1);
  prefs.SetInt(game::keys::FeedingStationUnlocked("Lion"), 1);
  enclosures[0]->AnimalsDataManager->Animals[0]->SetAdoptedState(true);
  allDone[0] = 0;
  Objectives(0).ReloadThis();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ObjectiveStored(0, i)) << i;
  EXPECT_GE(allDone[0], 1);
  // Chapter 1's objectives look at their own enclosure.
  EXPECT_FALSE(ObjectiveStored(1, 0));
}

TEST_F(ZooTest, AMarkShowsTheStateReadBeforeItsOwnAutomaticCompletion) {
  prefs.SetInt(game::keys::EnclosureUnlocked("Lion"), 1);
  enclosures[0]->AnimalsDataManager->Animals[0]->SetAdoptedState(true);
  Objectives(0).CheckAllObjectives();
  EXPECT_TRUE(ObjectiveStored(0, 0));
  EXPECT_TRUE(ObjectiveStored(0, 1));
  EXPECT_FALSE(ObjectiveStored(0, 2));
  EXPECT_FALSE(MarkShown(0, 0)) << "read as incomplete at the start of its step";
  EXPECT_TRUE(MarkShown(0, 1));
  EXPECT_EQ(panel->ObjectiveText->text, "Unlock the feeding station");
  // A second pass reads objective 0 as complete from the outset, so its mark catches up.
  Objectives(0).CheckAllObjectives();
  EXPECT_TRUE(MarkShown(0, 0));
}

TEST_F(ZooTest, ObjectivesCompletedByTheSceneStayCompleteAndRefireTheAllDoneEvent) {
  Objectives(0).ObjectiveComplete(2);
  Objectives(0).ReloadThis();
  EXPECT_TRUE(ObjectiveStored(0, 2));
  EXPECT_FALSE(ObjectiveStored(0, 0));
  Objectives(0).ObjectiveComplete(0);
  Objectives(0).ObjectiveComplete(1);
  // Taken after all three are complete, so the next reload must add exactly one event, with no
  // nested completion in between.
  int before = allDone[0];
  Objectives(0).ReloadThis();
  EXPECT_EQ(allDone[0], before + 1);
  Objectives(0).ObjectiveReset(1);
  EXPECT_FALSE(ObjectiveStored(0, 1));
}

TEST_F(ZooTest, BuyingTheEnclosureCompletesObjectiveZeroAndShowsItsLine) {
  prefs.SetInt(game::keys::kDuzivari, 500);
  enclosures[0]->BuyEnclosure();
  EXPECT_TRUE(ObjectiveStored(0, 0));
  EXPECT_FALSE(ObjectiveStored(0, 1));
  EXPECT_TRUE(MarkShown(0, 0));
  auto& line = *Objectives(0).Objectives_Text[1];
  EXPECT_TRUE(line.ActiveSelf());
  EXPECT_EQ(line.transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text,
            "Adopt a Lion");
}

TEST_F(ZooTest, MissingHudLinesAreReportedByName) {
  Objectives(1).Objectives.push_back("Feed the Zebra");
  Objectives(1).gameObject().SetName("Chapter 2");
  engine::Scene* scene = world.Scenes().ActiveScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(Objectives(1).ValidateSceneData(*scene));
  EXPECT_TRUE(Objectives(0).ValidateSceneData(*scene));
  // Four objectives face three lines and three check boxes, so each short list counts once;
  // chapter 0, with three of each, adds none.
  EXPECT_EQ(scene->DataErrorCount(), 2) << "HUD lines and check boxes";
}

}  // namespace
