// The three side quests: who gets them, when, what completes them and what
// the quest menu pays.
#include <gtest/gtest.h>

#include "care_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/care/enclosure_cleaning.h"
#include "game/care/random_task_assigner.h"
#include "game/care/rewarded_task.h"
#include "game/zoo/on_screen_objectives_and_quest.h"

namespace {

using Assigner = game::RandomTaskAssigner;
// Follows three side quests from assignment to payment, with the preference store as the shared
// state. Build creates the enclosures, one task per quest and the menu and HUD widgets, where
// slots 0, 1 and 2 stand for feeding, cleaning and showering. A test either stores a quest
// directly or lets Initialize assign quests over time, then reports work, skips or claims, and
// reads back flags, buttons and money. These names also begin the store keys, so StoreQuest and
// the tasks have to use the same ones.
const char* const kTaskNames[] = {"FeedingTask", "CleaningTask", "ShoweringTask"};

class RandomTasksTest : public testing_support::CareTest {
 protected:
  // The order matters: the enclosures are added first because the assigner takes over the zoo's
  // list below, and the marker lists are sized by it. An empty list of animals is allowed and
  // gives a zoo without enclosures.
  void Build(std::initializer_list<const char*> animals) {
    for (const char* animal : animals) AddEnclosure(animal);
    engine::World::BuildScope scope(world);
    assigner = Create("Quests").AddComponent<Assigner>();
    // The zoo and the quests are linked in both directions, since the chapter reached decides
    // whether quests are handed out.
    zoo->RTA = assigner;
    assigner->QuestPref = "QuestsSet";
    assigner->AnimalEnclosures = zoo->AnimalEnlosureObjects;
    for (const char* name : kTaskNames) {
      auto* task = Create(name).AddComponent<game::RewardedTask>();
      task->TaskName = name;
      assigner->AvailableTasks.emplace_back(task);
    }
    // Each kind of quest gets one marker per enclosure, so marker i belongs to enclosure i.
    for (std::size_t i = 0; i < zoo->AnimalEnlosureObjects.size(); ++i)
      for (auto* list : {&assigner->FeedingHUDs, &assigner->CleaningHUDs, &assigner->ShoweringHUDs})
        list->emplace_back(&Inactive("Marker"));
    hud = Create("QuestHud").AddComponent<game::OnScreenObjectivesAndQuest>();
    hud->QuestPanel = &Create("QuestPanel");
    // The widgets of one slot share an index across these lists, and that index is also the task's
    // place in AvailableTasks.
    for (int i = 0; i < 3; ++i) {
      hud->Quests.emplace_back(&Inactive("HudLine"));
      hud->QuestsText.emplace_back(Create("HudText").AddComponent<engine::Text>());
      hud->QuestCheckbox.emplace_back(&Inactive("Tick"));
      assigner->ObjectivesText.emplace_back(Create("MenuLine").AddComponent<engine::Text>());
      assigner->SkipTaskButton.emplace_back(Inactive("Skip").AddComponent<engine::Button>());
      assigner->ClaimRewardButton.emplace_back(Inactive("Claim").AddComponent<engine::Button>());
      assigner->ClaimedImage.emplace_back(Inactive("Claimed").AddComponent<engine::Image>());
    }
    assigner->OnScreen_Obj_Ques = hud;
    assigner->Indicators = {&Inactive("Indicator")};
    assigner->GemsRewardSlider = Create("ChestBar").AddComponent<engine::Slider>();
    assigner->ChestFaded = Create("ChestFaded").AddComponent<engine::Image>();
    assigner->ChestAquired = Inactive("ChestAquired").AddComponent<engine::Image>();
    assigner->ClaimGemsButton = Inactive("ClaimChest").AddComponent<engine::Button>();
    assigner->NoQuestsPanel = &Inactive("NoQuests");
    engine::GameObject& popup = Inactive("QuestPopup");
    // The text has to be the popup's first child, because that is where the completion message is
    // read from.
    Create("PopupText", &popup.transform()).AddComponent<engine::Text>();
    assigner->ObjectiveCompletePopupPanel = &popup;
  }
  engine::GameObject& Inactive(std::string name) {
    engine::GameObject& object = Create(std::move(name));
    object.SetActive(false);
    return object;
  }
  game::RewardedTask& Task(int slot) { return *assigner->AvailableTasks[slot]; }
  // Writes the quest straight into the store, as a saved game would hold it. The enclosure number
  // is not checked, which lets a test store one outside the list.
  void StoreQuest(int slot, int enclosure, bool completed = false, bool claimed = false) {
    prefs.SetInt(std::string(kTaskNames[slot]) + "Assigned", 1);
    prefs.SetInt(std::string(kTaskNames[slot]) + "AssignedEnclosure", enclosure);
    prefs.SetInt(std::string(kTaskNames[slot]) + "Completed", completed ? 1 : 0);
    prefs.SetInt(std::string(kTaskNames[slot]) + "RewardClaimed", claimed ? 1 : 0);
  }
  // Quests open once the first chapter is done and its reward collected.
  void OpenQuests() {
    // The menu tutorial flag is stored together with the finished chapter, so a test that uses
    // this helper differs from the first-chapter test only in the chapter.
    prefs.SetInt("MainMenuTutorialComplete", 1);
    FinishChapters(1);
  }
  // A seed whose first draw over `count` enclosures is `start`.
  static void SeedForStart(int count, int start) {
    // Tries seeds until the first draw equals `start`, then seeds again so that the draw is not
    // used up and the tested search gets it. `start` must lie between 0 and count - 1, otherwise
    // the loop does not end.
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random::Seed(seed);
      if (engine::Random::Range(0, count) != start) continue;
      engine::Random::Seed(seed);
      return;
    }
  }
  int Cash() const { return prefs.GetInt("Duzivari"); }
  int Gems() const { return prefs.GetInt("Vezozur"); }

  Assigner* assigner = nullptr;
  game::OnScreenObjectivesAndQuest* hud = nullptr;
};

TEST_F(RandomTasksTest, TheSearchWalksUpFromTheStartThenDown) {
  Build({"Lion", "Zebra", "Giraffe", "Elephant", "Bear"});
  MakeEligible("Zebra");
  // Only Zebra at index 1 is eligible. Starting at 3, the search finds nothing at 3 and 4, turns
  // back, passes 2 and stops at 1.
  SeedForStart(5, 3);
  assigner->SearchFeedingToActivate();
  EXPECT_EQ(Task(0).GetAssignedEnclosureNumOfTask(), 1);
  EXPECT_TRUE(Task(0).GetAssignedState());
  EXPECT_EQ(assigner->ObjectivesText[0]->text, "Feed Zebra once.");
  EXPECT_TRUE(assigner->FeedingHUDs[1]->ActiveSelf());
  EXPECT_TRUE(hud->Quests[0]->ActiveSelf());
}

TEST_F(RandomTasksTest, FeedingNeedsTheFeedingStationTheOthersDoNot) {
  Build({"Lion"});
  // Everything but the feeding station is unlocked, so the feeding search has to refuse the same
  // enclosure that the cleaning search accepts.
  MakeEligible("Lion", false);
  assigner->SearchFeedingToActivate();
  assigner->SearchCleaningToActivate();
  EXPECT_FALSE(Task(0).GetAssignedState());
  EXPECT_TRUE(Task(1).GetAssignedState());
  EXPECT_TRUE(assigner->AnimalEnclosures[0]->EnclosureCleaningStation->ActiveSelf());
}

TEST_F(RandomTasksTest, QuestTextsNameTheEnclosuresAnimal) {
  Build({"Lion", "Zebra"});
  // All three quests point at enclosure 1, so a text that names Lion would show that the stored
  // number was ignored.
  for (int slot = 0; slot < 3; ++slot) StoreQuest(slot, 1);
  EXPECT_EQ(assigner->AssignObjectiveText(0), "Feed Zebra once.");
  EXPECT_EQ(assigner->AssignObjectiveText(1), "Clean Zebra Enclosure");
  EXPECT_EQ(assigner->AssignObjectiveText(2), "Shower Zebra once.");
  // Slot 3 is past the last quest and gives an empty text instead of failing.
  EXPECT_EQ(assigner->AssignObjectiveText(3), "");
}

TEST_F(RandomTasksTest, NoEligibleEnclosureOrNoEnclosureAtAllAssignsNothing) {
  Build({});
  OpenQuests();
  assigner->Initialize();
  assigner->SearchFeedingToActivate();
  EXPECT_FALSE(Task(0).GetAssignedState());
  EXPECT_EQ(assigner->ObjectivesText[0]->text, "Task currently unavailable.");
  // Three quests at 45 s each would be out by 135 s, so after 140 s every slot has had its turn.
  RunSeconds(140);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Task(slot).GetAssignedState());
}

TEST_F(RandomTasksTest, QuestsComeFortyFiveSecondsApartFromChapterOneOn) {
  Build({"Lion"});
  MakeEligible("Lion");
  OpenQuests();
  assigner->Initialize();
  // The checks stand around the marks of 45, 90 and 135 s: 44 is too early, then 46, 91 and 136
  // each add one quest.
  RunSeconds(44);
  EXPECT_FALSE(Task(0).GetAssignedState());
  // The stored mark is already set while no quest has been assigned yet.
  EXPECT_EQ(prefs.GetInt("QuestsSet"), 1);
  RunSeconds(2);
  EXPECT_TRUE(Task(0).GetAssignedState());
  EXPECT_FALSE(Task(1).GetAssignedState());
  RunSeconds(45);
  EXPECT_TRUE(Task(1).GetAssignedState());
  RunSeconds(45);
  EXPECT_TRUE(Task(2).GetAssignedState());
  EXPECT_EQ(assigner->AssignedCount(), 3);
}

TEST_F(RandomTasksTest, InTheFirstChapterNoQuestIsAssigned) {
  Build({"Lion"});
  MakeEligible("Lion");
  prefs.SetInt("MainMenuTutorialComplete", 1);
  auto* chapter = Create("Chapter0").AddComponent<game::Chapter>();
  // This chapter is not complete, so the zoo stays in its first chapter although the menu tutorial
  // is done.
  zoo->Chapters.emplace_back(chapter);
  zoo->LoadChapter();
  assigner->Initialize();
  // With quests open, two would have been assigned by 90 s, so none after 100 s is down to the
  // chapter.
  RunSeconds(100);
  EXPECT_FALSE(Task(0).GetAssignedState());
  EXPECT_TRUE(hud->QuestPanel->ActiveSelf());
}

TEST_F(RandomTasksTest, ANewInitializeReplacesTheRunningAssignment) {
  Build({"Lion"});
  MakeEligible("Lion");
  OpenQuests();
  assigner->Initialize();
  RunSeconds(30);
  assigner->Initialize();
  // It is now 60 s since the first start and 30 s since the second. The replaced routine would
  // have assigned a quest at 45 s.
  RunSeconds(30);
  EXPECT_FALSE(Task(0).GetAssignedState()) << "the first routine would have assigned at 45 s";
  RunSeconds(16);
  EXPECT_TRUE(Task(0).GetAssignedState());
  // The new routine assigns at 75 and 120 s, counted from the first start, and it is now 121 s.
  // Exactly two quests show that only one routine is running.
  RunSeconds(45);
  EXPECT_EQ(assigner->AssignedCount(), 2);
}

TEST_F(RandomTasksTest, OnlyTheAssignedEnclosuresReportCompletesAQuest) {
  Build({"Lion", "Zebra"});
  MakeEligible("Lion");
  // Enclosure 0 is the hard case: its number equals the value of a missing key, so the assigned
  // flag has to be checked as well as the number.
  assigner->CleaningEnclosureTaskComplete(0);  // never offered: the missing key reads 0
  EXPECT_FALSE(Task(1).GetCompletedState());
  StoreQuest(0, 1);
  // The quest belongs to enclosure 1, so the report from enclosure 0 must change nothing.
  assigner->FeedingstationTaskComplete(0);
  EXPECT_FALSE(Task(0).GetCompletedState());
  assigner->FeedingstationTaskComplete(1);
  EXPECT_TRUE(Task(0).GetCompletedState());
  EXPECT_TRUE(hud->QuestCheckbox[0]->ActiveSelf());
  EXPECT_TRUE(assigner->ObjectiveCompletePopupPanel->ActiveSelf());
  EXPECT_EQ(assigner->ObjectiveCompletePopupPanel->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text,
            "QUEST COMPLETE");
  // Completion swaps the buttons: the claim button takes the place of the skip button.
  EXPECT_TRUE(assigner->ClaimRewardButton[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(assigner->SkipTaskButton[0]->gameObject().ActiveSelf());
}

TEST_F(RandomTasksTest, AQuestRewardPaysOnceAndOnlyWhenDone) {
  Build({"Lion"});
  StoreQuest(0, 0);
  // This claim comes before the work is reported and pays nothing. Of the two claims after it, the
  // first pays 100 and the second finds the reward already taken.
  assigner->ClaimObjectiveCompleteReward(0);
  EXPECT_EQ(Cash(), 0);
  assigner->FeedingstationTaskComplete(0);
  assigner->ClaimObjectiveCompleteReward(0);
  assigner->ClaimObjectiveCompleteReward(0);
  EXPECT_EQ(Cash(), 100);
  EXPECT_TRUE(assigner->ClaimedImage[0]->gameObject().ActiveSelf());
  EXPECT_FALSE(assigner->ClaimRewardButton[0]->gameObject().ActiveSelf());
}

TEST_F(RandomTasksTest, TheChestOpensAtThreeOfThreeAndPaysOnce) {
  Build({"Lion"});
  for (int slot = 0; slot < 3; ++slot) StoreQuest(slot, 0);
  assigner->FeedingstationTaskComplete(0);
  assigner->CleaningEnclosureTaskComplete(0);
  // Two of three quests done are 2 / 3 of 100, about 66.67, and the bar must show that same
  // number.
  EXPECT_NEAR(assigner->ChestProgress(), 66.67f, 0.01f);
  EXPECT_FLOAT_EQ(assigner->GemsRewardSlider->Value(), assigner->ChestProgress());
  EXPECT_FALSE(assigner->ClaimGemsButton->gameObject().ActiveSelf());
  EXPECT_TRUE(assigner->ChestFaded->gameObject().ActiveSelf());
  // The claim is called directly, past the hidden button, so the refusal has to come from the
  // method itself.
  assigner->ClaimGemsReward();
  EXPECT_EQ(Gems(), 0) << "a locked chest pays nothing";

  // Two claims pay 100 each. The skip completes the third quest without paying its reward, but it
  // counts for the chest, which reaches 3 / 3.
  assigner->ClaimObjectiveCompleteReward(0);
  assigner->ClaimObjectiveCompleteReward(1);
  assigner->SkipTaskWithAd(2);
  EXPECT_NEAR(assigner->ChestProgress(), 100, 0.01f);
  EXPECT_TRUE(assigner->ClaimGemsButton->gameObject().ActiveSelf());
  EXPECT_TRUE(assigner->ChestAquired->gameObject().ActiveSelf());
  EXPECT_FALSE(assigner->ChestFaded->gameObject().ActiveSelf());
  EXPECT_EQ(Cash(), 200);
  // Opening the chest also pays the reward that was not collected: 200 + 100 = 300, plus 10 gems.
  assigner->ClaimGemsReward();
  EXPECT_EQ(Cash(), 300) << "the one reward left unclaimed";
  EXPECT_EQ(Gems(), 10);
  // The second call has to find the chest closed again and leave both amounts alone.
  assigner->ClaimGemsReward();
  EXPECT_EQ(Cash(), 300);
  EXPECT_EQ(Gems(), 10);
  // Paying the chest ends the round: the assigned flags and the stored mark are cleared, so that a
  // new set of quests can be handed out.
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Task(slot).GetAssignedState());
  EXPECT_EQ(prefs.GetInt("QuestsSet"), 0);
}

TEST_F(RandomTasksTest, OnlyAQuestOnOfferCanBeSkipped) {
  Build({"Lion"});
  // Slot 1 has not been assigned, so there is nothing to complete.
  assigner->SkipTaskWithAd(1);
  EXPECT_FALSE(Task(1).GetCompletedState());
  StoreQuest(1, 0);
  assigner->SkipTaskWithAd(1);
  EXPECT_TRUE(Task(1).GetCompletedState());
  // A skipped cleaning quest is over like a finished one, so its station is switched off.
  EXPECT_FALSE(assigner->AnimalEnclosures[0]->EnclosureCleaningStation->ActiveSelf());
}

TEST_F(RandomTasksTest, ARestartKeepsACompletedCleaningQuestsStationOffAndShowsItsClaim) {
  Build({"Lion", "Zebra"});
  auto* cleaning = Create("Cleaning", &assigner->AnimalEnclosures[1]->EnclosureCleaningStation->transform())
                       .AddComponent<game::EnclosureCleaning>();
  cleaning->EnclosureTitle = "Zebra";
  // The quest is stored as completed but not claimed, so after a restart the tick and the claim
  // button have to return while there is nothing left to clean.
  StoreQuest(1, 1, true);
  OpenQuests();
  assigner->Initialize();
  RunFrames(3);
  EXPECT_FALSE(assigner->AnimalEnclosures[1]->EnclosureCleaningStation->ActiveSelf());
  EXPECT_TRUE(assigner->ClaimRewardButton[1]->gameObject().ActiveSelf());
  EXPECT_TRUE(hud->QuestCheckbox[1]->ActiveSelf());
  EXPECT_EQ(hud->QuestsText[1]->text, "Clean Zebra Enclosure");
}

TEST_F(RandomTasksTest, AStoredEnclosureBeyondTheListIsIgnoredWithALogLine) {
  Build({"Lion"});
  MakeEligible("Lion");
  // With one enclosure only index 0 exists, so 7 must not be used to look up an enclosure or a
  // marker.
  StoreQuest(0, 7);
  OpenQuests();
  engine::LogCapture log;
  assigner->Initialize();
  RunFrames(3);
  EXPECT_TRUE(log.Contains("quest 'FeedingTask' is stored for enclosure 7 of 1; ignored"));
  EXPECT_FALSE(hud->Quests[0]->ActiveSelf());
  // The rejected quest leaves its slot free, and the first assignment after 45 s fills it with
  // enclosure 0.
  RunSeconds(46);
  EXPECT_EQ(Task(0).GetAssignedEnclosureNumOfTask(), 0) << "offered again to an enclosure that exists";
}

}  // namespace
