// A second zoo made only for this test (a dinosaur park: two paddocks, one
// chapter, its own names and prices) builds and starts through the same
// builder as the ordinary zoo, and its purchase, adoption and chapter
// completion play through its own buttons and triggers.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "content/zoo/zoo_builder.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

// Plays one continuous visit to the park through the public surface of the scene: the keeper is
// moved onto triggers, named buttons are clicked, and results are read back from stored
// preferences and panel texts. SetUp loads the scene and fills in the manager, keeper and data
// error count that the helpers and the test share. The steps depend on their order, because each
// purchase leaves the balance and the objective flags that the next step starts from. Adding a
// step in the middle therefore shifts the later sums.
class TestZooPlay : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    world.Scenes().Register("DinoPark", [](engine::Scene& scene) {
      content::zoo::BuildZooSceneFromFile(scene, ZK_TEST_DATA_DIR "/dino_test_zoo.json", "dino_test_zoo.json");
    });
    // The capture has to exist before the load, since the wait below looks for the start line in
    // what it has recorded.
    engine::LogCapture log;
    ASSERT_TRUE(world.Scenes().LoadScene("DinoPark"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Jurrasic' started"); }));
    errors = world.Scenes().GetSceneByName("DinoPark")->DataErrorCount();
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    keeper = world.Find("Keeper");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can dereference
    // both pointers without checking them again.
    ASSERT_NE(zoo, nullptr);
    ASSERT_NE(keeper, nullptr);
  }
  game::AnimalEnlosureObjects& Raptors() const { return *zoo->AnimalEnlosureObjects[0]; }
  void WalkTo(const char* trigger) {
    // The search starts at the first paddock, so a trigger of the same name in the second one is
    // not picked up. A slash in the name steps down to a child.
    engine::Transform* found = Raptors().transform().Find(trigger);
    ASSERT_NE(found, nullptr) << trigger;
    keeper->transform().SetPosition(found->Position());
    // Moving the keeper does nothing by itself; a few frames let the trigger react before the
    // caller looks at panels or texts.
    RunFrames(3);
  }
  void Press(const char* name) {
    engine::GameObject* found = world.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->GetComponent<engine::Button>()->Click()) << name;
  }
  int Stored(const std::string& key) const { return prefs.GetInt(key); }

  game::GameProgressManager* zoo = nullptr;
  engine::GameObject* keeper = nullptr;
  int errors = -1;
};

TEST_F(TestZooPlay, BuysAPaddockAdoptsARaptorAndCompletesTheChapter) {
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(prefs.GetString("CurrentZoo"), "Jurrasic");
  ASSERT_EQ(zoo->AnimalEnlosureObjects.size(), 2u);
  ASSERT_TRUE(RunUntil(120, [&] { return Stored("Duzivari") == 4000; }));  // its own pocket money
  ASSERT_EQ(zoo->OtherEnclosures.size(), 1u);  // the T-rex waits for a later chapter
  // Paddock 0 is the one the chapter sells, so the remaining entry must be the object of paddock
  // 1.
  EXPECT_EQ(zoo->OtherEnclosures[0].Get(), &zoo->AnimalEnlosureObjects[1]->gameObject());

  WalkTo("BuyEnclosureTrigger");
  EXPECT_EQ(world.Find("EnclosureCostText")->GetComponent<engine::Text>()->text, "800");
  Press("BuyEnclosureButton");
  EXPECT_EQ(Stored("RaptorEnclosureUnlocked"), 1);
  // 4000 less the price of 800 leaves 3200.
  EXPECT_EQ(Stored("Duzivari"), 3200);
  EXPECT_EQ(Stored("0DinoObjective0"), 1);
  EXPECT_EQ(Stored("Dino00"), 1);

  // The paddock's 5 gems are short of Blue's 15: the low-funds panel offers more.
  WalkTo("AnimalAdoptionStation/AdoptionTrigger");
  game::AnimalDataManager& adoption = *Raptors().AnimalsDataManager;
  ASSERT_TRUE(adoption.AnimalAdoptionPanel->ActiveSelf());
  EXPECT_EQ(adoption.Price[0]->text, "15");
  // The click itself succeeds even with too few gems; the refusal shows as the panel checked next.
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  EXPECT_TRUE(zoo->NotEnoughCashPanel->ActiveSelf());
  // 5 + 10 gems is exactly Blue's price of 15, which is why the stored gems end at 0 after the
  // adoption.
  zoo->AddGems(10);
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  ASSERT_TRUE(RunUntil(180, [&] { return adoption.TapBoxButton->gameObject().ActiveInHierarchy(); }));
  for (int i = 0; i < 11; ++i) adoption.TapBoxButton->Click();
  RunFrames(2);
  EXPECT_EQ(Stored("RaptorBlueAdopted"), 1);
  EXPECT_EQ(Stored("Vezozur"), 0);
  Press("AdoptionContinue");
  EXPECT_EQ(Stored("Dino01"), 1);

  WalkTo("AnimalFeedingStaionLock/AnimalFeedingStaionLockTrigger");
  EXPECT_EQ(world.Find("CostText")->GetComponent<engine::Text>()->text, "COST : 450");
  Press("UnlockItemButton");
  EXPECT_EQ(Stored("RaptorFeedingStationUnlocked"), 1);
  EXPECT_EQ(Stored("Dino02"), 1);
  // The third objective also closes the chapter, so the level count and the panel change without
  // another action.
  EXPECT_EQ(Stored("DinoUnlockedLevels"), 1);
  ASSERT_TRUE(zoo->ChapterCompletePanel->ActiveSelf());
  EXPECT_EQ(world.Find("ChapterCompleteCoinText")->GetComponent<engine::Text>()->text, "1500");
  Press("ChapterRewardButton");
  // The reward is added to what the two purchases left: 3200 - 450 + 1500 = 4250.
  EXPECT_EQ(Stored("Duzivari"), 3200 - 450 + 1500);
}

}  // namespace
