// The dinosaur park ("Gameplay1") and the aquarium ("Gameplay2"), each built
// from its own zoo file, played through their own buttons and triggers: buy
// the first paddock or tank, adopt from the crate, unlock its feeding station;
// chapter 1 completes, chapter 2 starts, and a second visit finds it as left.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

// One row per zoo under test. The prices, reward and names are what the test expects to see on
// screen and in the preferences, so they must agree with that zoo's data file.
struct OtherZoo {
  const char* scene;
  const char* type;
  const char* animal;  // the first enclosure's key
  const char* firstAnimal;
  int price, feedingPrice, reward;
  const char* objective;  // the zoo's objective and level key prefix
};

class OtherZooTest : public testing_support::GameTest, public testing::WithParamInterface<OtherZoo> {
 protected:
  // FirstPlay is stored before the zoo loads, so the zoo starts as on a later visit.
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    prefs.SetInt("FirstPlay", 1);
    Visit();
  }
  // Runs at the start and again for the second visit. Each load looks up the zoo and keeper
  // afresh, since pointers from the earlier load must not be used after it. The log capture is
  // created before LoadScene so that the start message cannot be missed.
  void Visit() {
    engine::LogCapture log;
    ASSERT_TRUE(world.Scenes().LoadScene(GetParam().scene));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo '" + std::string(GetParam().type) + "' started"); }));
    errors = world.Scenes().GetSceneByName(GetParam().scene)->DataErrorCount();
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    keeper = world.Find("Keeper");
    ASSERT_NE(zoo, nullptr);
    ASSERT_NE(keeper, nullptr);
    RunSeconds(0.2f);
  }
  game::AnimalEnlosureObjects& Paddock() const { return *zoo->AnimalEnlosureObjects[0]; }
  // Sets the keeper's position directly instead of steering it there, then runs three frames so
  // the trigger can respond. The name may be a path below the paddock, such as
  // "AnimalAdoptionStation/AdoptionTrigger".
  void WalkTo(const char* trigger) {
    engine::Transform* found = Paddock().transform().Find(trigger);
    ASSERT_NE(found, nullptr) << trigger;
    keeper->transform().SetPosition(found->Position());
    RunFrames(3);
  }
  // A missing object ends only this helper, before the null pointer is used; the calling test
  // carries on.
  void Press(const char* name) {
    engine::GameObject* found = world.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->GetComponent<engine::Button>()->Click()) << name;
  }
  int Stored(const std::string& key) const { return prefs.GetInt(key); }

  game::GameProgressManager* zoo = nullptr;
  engine::GameObject* keeper = nullptr;
  // Starts at -1 so that a visit that stops before reading the count cannot pass as one with zero
  // errors.
  int errors = -1;
};

TEST_P(OtherZooTest, TheFirstChapterPlaysThroughAndIsFoundAsLeftOnTheNextVisit) {
  const OtherZoo& z = GetParam();
  const std::string animal = z.animal, objective = z.objective;
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(prefs.GetString("CurrentZoo"), z.type);
  ASSERT_EQ(zoo->AnimalEnlosureObjects.size(), 4u);
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 0);
  // Just the two cash prices: 800 + 450 = 1250 in the dinosaur park, 600 + 350 = 950 in the
  // aquarium.
  zoo->AddCash(z.price + z.feedingPrice);

  WalkTo("BuyEnclosureTrigger");
  EXPECT_EQ(world.Find("EnclosureCostText")->GetComponent<engine::Text>()->text, std::to_string(z.price));
  Press("BuyEnclosureButton");
  EXPECT_EQ(Stored(animal + "EnclosureUnlocked"), 1);
  // The key joins chapter index, zoo prefix and objective index, so the dinosaur park's first
  // objective is "0DinoObjective0".
  EXPECT_EQ(Stored("0" + objective + "Objective0"), 1);

  WalkTo("AnimalAdoptionStation/AdoptionTrigger");
  game::AnimalDataManager& adoption = *Paddock().AnimalsDataManager;
  ASSERT_TRUE(adoption.AnimalAdoptionPanel->ActiveSelf());
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  // The tap button is not active straight after adopting, so the taps have to wait for it.
  ASSERT_TRUE(RunUntil(300, [&] { return adoption.TapBoxButton->gameObject().ActiveInHierarchy(); }));
  for (int i = 0; i < 11; ++i) adoption.TapBoxButton->Click();
  RunFrames(2);
  // Enclosure key and animal name together, for example "TriceratopsTrixieAdopted".
  EXPECT_EQ(Stored(animal + z.firstAnimal + "Adopted"), 1);
  Press("AdoptionContinue");
  EXPECT_EQ(Stored("0" + objective + "Objective1"), 1);

  WalkTo("AnimalFeedingStaionLock/AnimalFeedingStaionLockTrigger");
  EXPECT_EQ(world.Find("CostText")->GetComponent<engine::Text>()->text, "COST : " + std::to_string(z.feedingPrice));
  Press("UnlockItemButton");
  EXPECT_EQ(Stored(animal + "FeedingStationUnlocked"), 1);
  EXPECT_EQ(Stored("0" + objective + "Objective2"), 1);
  EXPECT_EQ(Stored(objective + "UnlockedLevels"), 1);
  ASSERT_TRUE(zoo->ChapterCompletePanel->ActiveSelf());
  EXPECT_EQ(world.Find("ChapterCompleteCoinText")->GetComponent<engine::Text>()->text, std::to_string(z.reward));
  RunSeconds(0.2f);
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);

  // Loads the scene again over the same preferences, so what follows checks stored progress. The
  // adoption reference above belongs to the first load and must not be used from here on.
  Visit();
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);
  EXPECT_FALSE(Paddock().EnclosureLock->ActiveSelf());
  EXPECT_TRUE(Paddock().FeedingStation->ActiveSelf());
  ASSERT_NE(Paddock().AnimalsDataManager->SpawnedAnimal(), nullptr);
  EXPECT_EQ(Stored("ZooUnlockedLevels"), 0) << "the ordinary zoo's progress is its own";
}

// The zoo type becomes the test name's suffix, so it must be unique and hold only characters that
// GoogleTest accepts, which rules out spaces.
INSTANTIATE_TEST_SUITE_P(Zoos, OtherZooTest,
                         testing::Values(OtherZoo{"Gameplay1", "Jurrasic", "Triceratops", "Trixie", 800, 450, 1500, "Dino"},
                                         OtherZoo{"Gameplay2", "Aquarium", "Clownfish", "Nemo", 600, 350, 1200, "Aqua"}),
                         [](const auto& zooCase) { return std::string(zooCase.param.type); });

}  // namespace
