// At every zoo start the first incomplete chapter becomes current and its first
// incomplete checkpoint starts; the ordinary zoo's first chapter ends up on
// HUD entry 9 a tenth of a second later.
#include <gtest/gtest.h>

#include "zoo_fixture.h"

namespace {

using testing_support::ZooTest;

TEST_F(ZooTest, AWholeStartRunsTheCurrentCheckpointFourTimesAndEndsOnEntryNine) {
  RunFrames(1);
  zoo->Initialize();
  // Read before more frames run, because the delayed step replaces entry 0 with 9 shortly
  // afterwards.
  EXPECT_EQ(ShownHud(), 0) << "the chapter check shows the chapter's own entry";
  EXPECT_FALSE(zoo->OtherEnclosures[0]->ActiveSelf());
  // Passes the tenth of a second with some room, so the delayed step has run and its start is part
  // of the four.
  RunSeconds(0.15f);
  EXPECT_EQ(starts[0][0], 4);
  // The repeated starts all go to the same checkpoint. Nothing was completed in between, so none
  // moves on to the next.
  EXPECT_EQ(starts[0][1], 0);
  EXPECT_EQ(starts[1][0], 0);
  EXPECT_EQ(ShownHud(), 9);
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 0);
  EXPECT_TRUE(zoo->ObjectiveCompletePanel->ActiveSelf());
}

TEST_F(ZooTest, CompleteCheckpointsAreHiddenAndTheNextOneStarts) {
  CompleteCheckpoint(0, 0);
  // Called directly with no frame run before it, so the counts below come from this single pass
  // and are exactly 1 and 0.
  zoo->LoadChapter();
  EXPECT_FALSE(zoo->Chapters[0]->ChapterCheckpoints[0]->gameObject().ActiveSelf());
  EXPECT_EQ(starts[0][1], 1);
  EXPECT_EQ(starts[0][0], 0);
}

TEST_F(ZooTest, ASecondChapterShowsItsOwnEntryAndTheOtherEnclosures) {
  CompleteCheckpoint(0, 0);
  CompleteCheckpoint(0, 1);
  zoo->LoadChapter();
  // Waits past the moment at which the first chapter would switch to entry 9, which shows that a
  // later chapter keeps its own entry, 1.
  RunSeconds(0.15f);
  EXPECT_FALSE(zoo->Chapters[0]->gameObject().ActiveSelf());
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);
  EXPECT_EQ(ShownHud(), 1);
  EXPECT_TRUE(zoo->OtherEnclosures[0]->ActiveSelf());
}

TEST_F(ZooTest, AllChaptersCompleteSaysSoOnChapterZerosPanel) {
  for (int c = 0; c < kChapters; ++c)
    for (int k = 0; k < 2; ++k) CompleteCheckpoint(c, k);
  zoo->LoadChapter();
  for (auto& chapter : zoo->Chapters) EXPECT_FALSE(chapter->gameObject().ActiveSelf());
  EXPECT_EQ(panel->ObjectiveText->text, "All Chapters Complete");
  auto& lines = Objectives(0).Objectives_Text;
  EXPECT_TRUE(lines[0]->ActiveSelf());
  EXPECT_FALSE(lines[1]->ActiveSelf());
  // The message sits on the text of the line's first child, so the line object must have one.
  EXPECT_EQ(lines[0]->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text,
            "All Chapters Complete");
  // One past the last chapter index. Code that uses this number as an index has to check for the
  // finished state first.
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), kChapters);
}

TEST_F(ZooTest, CompletingACheckpointStoresItsKeyAndStartsNothing) {
  auto& checkpoint = *zoo->Chapters[0]->ChapterCheckpoints[0];
  int completions = 0;
  checkpoint.OnCheckpointComplete.AddListener([&] { ++completions; });
  checkpoint.CheckpointComplete();
  // The key joins the name, the chapter and the checkpoint, both counted from 0, so the first
  // checkpoint gives "Zoo00".
  EXPECT_EQ(prefs.GetInt("Zoo00"), 1);
  EXPECT_EQ(completions, 1);
  // Completing only stores and notifies. The next checkpoint starts when the chapter is loaded
  // again.
  EXPECT_EQ(starts[0][1], 0);
}

}  // namespace
