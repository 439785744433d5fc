// The care stations of the ordinary zoo ("Gameplay") played through their own
// triggers and buttons, on a store where the first chapter is done: the lions
// are fed at their station, their dirty enclosure is cleaned piece by piece
// after the tutorial, the feeding quest arrives and pays, and the zebra
// chapter's care objectives are completed by its stations.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/interactive_hud.h"
#include "game/zoo/objectives_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

class CareStationsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    // Past the first visit and its first-run reset.
    prefs.SetInt("FirstPlay", 1);
    prefs.SetInt("GameStarted", 1);
    prefs.SetInt("MainMenuTutorialComplete", 1);
    for (const char* key : {"Zoo00", "Zoo01", "Zoo02", "0ZooObjective0", "0ZooObjective1", "0ZooObjective2"})
      prefs.SetInt(key, 1);
    Keep("Lion", "Simba");
  }
  // An enclosure bought, one animal adopted and its feeding station open.
  void Keep(const std::string& animal, const std::string& name) {
    prefs.SetInt(animal + "EnclosureUnlocked", 1);
    prefs.SetInt(animal + name + "Adopted", 1);
    prefs.SetInt(animal + "FeedingStationUnlocked", 1);
  }
  void Visit() {
    engine::LogCapture log;
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Simple' started"); }));
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    keeper = world.Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    RunSeconds(0.6f);  // stations that just opened wait for the keeper to step on
  }
  game::AnimalEnlosureObjects& Enclosure(int index) const { return *zoo->AnimalEnlosureObjects[index]; }
  void WalkTo(int enclosure, const std::string& trigger) {
    engine::Transform* found = Enclosure(enclosure).transform().Find(trigger);
    ASSERT_NE(found, nullptr) << trigger;
    keeper->transform().SetPosition(found->Position());
    RunFrames(3);
  }
  void WalkAway() {
    keeper->transform().SetPosition({0, 0, -8});
    RunFrames(3);
  }
  bool Shown(const std::string& name) const {
    engine::GameObject* found = world.Find(name);
    return found && found->ActiveInHierarchy();
  }
  void Press(const std::string& name) {
    engine::GameObject* found = world.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->GetComponent<engine::Button>()->Click()) << name;
  }
  // Pick, select and feed the middle food, then wait for the station to settle.
  void Feed(const std::string& animal, int enclosure) {
    WalkAway();
    WalkTo(enclosure, "FeedingStation/FeedingTrigger");
    ASSERT_TRUE(Shown(animal + "PickItemButton"));
    Press(animal + "PickItemButton");
    RunSeconds(2.1f);
    Press(animal + "SelectItemButton");
    RunSeconds(4.1f);
    Press(animal + "UseItemButton");
    RunSeconds(3.1f);
  }
  void CleanEverything(const std::string& animal, int enclosure) {
    WalkTo(enclosure, "EnclosureCleaningStation/CleaningTrigger");
    if (Shown("CleaningTutorialPanel")) Press("CleaningTutorialStart");
    ASSERT_TRUE(Shown(animal + "GarbageBar")) << "cleaning began";
    for (int i = 0; i < 6; ++i) {
      WalkTo(enclosure, "EnclosureCleaningStation/GarbageSpot" + std::to_string(i) + "/PieceTrigger");
      Press(animal + "CleanButton");
      RunSeconds(1.1f);
    }
    RunSeconds(3.1f);
  }
  int Stored(const std::string& key) const { return prefs.GetInt(key); }

  game::GameProgressManager* zoo = nullptr;
  engine::GameObject* keeper = nullptr;
};

TEST_F(CareStationsTest, TheLionsAreFedAndTheFeedingQuestArrivesCompletesAndPays) {
  Visit();
  Feed("Lion", 0);
  EXPECT_EQ(Stored("LionFeedCount"), 1);
  EXPECT_TRUE(Shown("LionPickItemButton")) << "after a feed the station offers to pick again";
  Press("LionExitFeedingButton");
  EXPECT_FALSE(Shown("LionPickItemButton"));

  ASSERT_TRUE(RunUntil(50 * 60, [&] { return Stored("GameplayFeedingTaskAssigned") == 1; }));
  EXPECT_EQ(Stored("GameplayFeedingTaskAssignedEnclosure"), 0);
  Feed("Lion", 0);
  EXPECT_EQ(Stored("LionFeedCount"), 2);
  EXPECT_EQ(Stored("GameplayFeedingTaskCompleted"), 1);
  EXPECT_FALSE(Shown("LionPickItemButton")) << "the finished quest closes the station";
  const int before = Stored("Duzivari");
  Press("QuestsButton");
  engine::Button& claim = *world.Find("ClaimQuest0")->GetComponent<engine::Button>();
  EXPECT_TRUE(claim.Click());
  EXPECT_FALSE(claim.Click()) << "a claimed reward hides its button";
  EXPECT_TRUE(Shown("Claimed0"));
  EXPECT_EQ(Stored("Duzivari"), before + 100);
}

TEST_F(CareStationsTest, TheDirtyEnclosureIsCleanedPieceByPieceAfterTheTutorial) {
  Visit();
  ASSERT_TRUE(RunUntil(600, [&] { return Stored("Lion GarbageAmount") == 6; }));
  EXPECT_TRUE(Shown("LionGarbageAlert"));
  EXPECT_EQ(Stored("LionCleaningAlert"), 1);
  WalkTo(0, "EnclosureCleaningStation/CleaningTrigger");
  ASSERT_TRUE(Shown("CleaningTutorialPanel"));
  Press("CleaningTutorialStart");
  EXPECT_TRUE(Shown("LionGarbageBar"));
  for (int i = 0; i < 6; ++i) {
    WalkTo(0, "EnclosureCleaningStation/GarbageSpot" + std::to_string(i) + "/PieceTrigger");
    Press("LionCleanButton");
    EXPECT_EQ(Stored("Lion GarbageAmount"), 5 - i);
    RunSeconds(1.1f);
  }
  RunSeconds(3.1f);
  EXPECT_EQ(Stored("GarbageCleaned"), 1);
  EXPECT_FALSE(Shown("LionGarbageBar"));
  EXPECT_FALSE(Enclosure(0).transform().Find("EnclosureCleaningStation/CleaningTrigger")->gameObject().ActiveSelf());

  Visit();  // an empty enclosure fills again at the next visit
  EXPECT_TRUE(RunUntil(600, [&] { return Stored("Lion GarbageAmount") == 6; }));
}

TEST_F(CareStationsTest, TheZebraChapterAsksToFeedAndCleanAndEndsWithThem) {
  Keep("Zebra", "Marty");
  Visit();
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Stored("1ZooObjective2"), 1);
  EXPECT_EQ(Stored("1ZooObjective3"), 0);
  game::ObjectivesManager& objectives = *Enclosure(1).EnclosureChapterObjective;
  auto directions = [&](const engine::Ref<engine::GameObject>& station) {
    return objectives.EnclosureInteractiveHUD.Get() == station->GetComponent<game::InteractiveHUD>();
  };
  EXPECT_TRUE(directions(Enclosure(1).FeedingStation)) << "DIRECTIONS leads to the feeding station";
  Feed("Zebra", 1);
  EXPECT_EQ(Stored("1ZooObjective3"), 1);
  EXPECT_EQ(Stored("Zoo12"), 0) << "the chapter still wants the cleaning";
  EXPECT_TRUE(directions(Enclosure(1).EnclosureCleaningStation)) << "then to the cleaning pad";
  Press("ZebraExitFeedingButton");
  ASSERT_TRUE(RunUntil(600, [&] { return Stored("Zebra GarbageAmount") == 6; }));
  CleanEverything("Zebra", 1);
  EXPECT_EQ(Stored("1ZooObjective4"), 1);
  EXPECT_EQ(Stored("Zoo12"), 1);
}

// A station bought while the keeper stands on its lock opens under the
// keeper; the close-up waits until the keeper steps on it.
TEST_F(CareStationsTest, AFeedingStationBoughtUnderfootWaitsForTheKeeperToStepOn) {
  prefs.SetInt("LionFeedingStationUnlocked", 0);
  prefs.SetInt("Duzivari", 1000);
  Visit();
  WalkTo(0, "AnimalFeedingStaionLock/AnimalFeedingStaionLockTrigger");
  Press("UnlockItemButton");
  RunSeconds(1);
  EXPECT_EQ(Stored("LionFeedingStationUnlocked"), 1);
  EXPECT_FALSE(Shown("LionPickItemButton"));
  WalkAway();
  WalkTo(0, "FeedingStation/FeedingTrigger");
  EXPECT_TRUE(Shown("LionPickItemButton"));
}

}  // namespace
