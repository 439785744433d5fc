// Choosing a map target names it on the notices and shows its world HUD; the
// map teleport needs 100 Duzivari but costs nothing; adopted animals come back
// at every start.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/session/game_manager.h"
#include "game/core/pref_components.h"
#include "game/player/player_teleport.h"
#include "zoo_fixture.h"

namespace {

using testing_support::ZooTest;

// Exercises the map and start-up calls of the zoo manager on the shared fixture. The first test
// chooses target 2, whose button's object name becomes the quoted text. A map trip takes two
// steps: ActivateHUD sets the chosen target, and TeleportPlayer then sends the keeper to the
// position with the same index if the balance allows it. Other tests switch enclosures, spawn
// adopted animals and restore the player, checking which objects are active afterwards or how many
// the world holds.
TEST_F(ZooTest, ChoosingATargetNamesItInQuotesAndShowsOnlyItsButtonAndHud) {
  zoo->MapButtons[2]->gameObject().SetName("Lion Enclosure");
  zoo->ActivateMapButton(2);
  zoo->ActivateHUD(2);
  EXPECT_EQ(zoo->PathSetToText->text, "'Lion Enclosure'");
  EXPECT_EQ(zoo->TeleportToText->text, "'Lion Enclosure'");
  EXPECT_TRUE(zoo->PathSetPanel->ActiveSelf());
  for (int i = 0; i < kTargets; ++i)
    EXPECT_EQ(zoo->MapButtons[i]->gameObject().ActiveSelf(), i == 2) << i;
  EXPECT_EQ(ShownHud(), 2);
}

struct TeleportCase {
  int balance;
  bool teleports;
};

class MapTeleport : public ZooTest, public ::testing::WithParamInterface<TeleportCase> {
 protected:
  void SetUp() override {
    // The zoo must exist before its teleport position can be moved below.
    ZooTest::SetUp();
    keeper = &Create("Keeper").transform();
    auto* teleport = Create("Teleport").AddComponent<game::PlayerTeleportControlller>();
    teleport->Player = keeper;
    teleport->EffectSpeed = 10;
    teleport->VanishData = {0, 0.9f, 1};
    teleport->VisibleData = {1, 0.1f, 0};
    // Puts target 3 at x 30, so a keeper past x 29.9 counts as arrived.
    zoo->TeleportPositions[3]->transform().SetPosition({30, 0, -8});
    RunFrames(1);
  }
  engine::Transform* keeper = nullptr;
};

TEST_P(MapTeleport, NeedsOneHundredAndChargesNothing) {
  prefs.SetInt(game::keys::kDuzivari, GetParam().balance);
  zoo->ActivateHUD(3);
  zoo->TeleportPlayer();
  // The trip takes time, so the position is polled; the refused case uses up the whole limit
  // without arriving.
  bool arrived = RunUntil(120, [&] { return keeper->Position().x > 29.9f; });
  EXPECT_EQ(arrived, GetParam().teleports);
  // A successful trip closes the map and the teleport panel; a refusal leaves them open and shows
  // the cash panel instead.
  EXPECT_EQ(zoo->MapParent->ActiveSelf(), !GetParam().teleports);
  EXPECT_EQ(zoo->TeleportPanel->ActiveSelf(), !GetParam().teleports);
  EXPECT_EQ(zoo->NotEnoughCashPanel->ActiveSelf(), !GetParam().teleports);
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), GetParam().balance);
}

INSTANTIATE_TEST_SUITE_P(Balance, MapTeleport,
                         ::testing::Values(TeleportCase{99, false}, TeleportCase{100, true}));

TEST_F(ZooTest, DeactivatingAllButOneLeavesExactlyThatEnclosure) {
  zoo->DeactivateAllEnclosures(1);
  EXPECT_FALSE(enclosures[0]->gameObject().ActiveSelf());
  EXPECT_TRUE(enclosures[1]->gameObject().ActiveSelf());
  zoo->ActivateAllEnclosures();
  EXPECT_TRUE(enclosures[0]->gameObject().ActiveSelf());
}

TEST_F(ZooTest, SpawningTheAdoptedAnimalsPlacesEachOncePerCall) {
  enclosures[1]->AnimalsDataManager->Animals[0]->SetAdoptedState(true);
  auto& spawn = *enclosures[1]->AnimalsDataManager->AnimalSpwanPoints[0];
  spawn.transform().SetPosition({7, 0, 3});
  std::size_t before = world.ObjectCount();
  zoo->SpawnAdoptedAnimals();
  EXPECT_EQ(world.ObjectCount(), before + 1);
  engine::GameObject* zebra = enclosures[1]->AnimalsDataManager->SpawnedAnimal();
  ASSERT_NE(zebra, nullptr);
  EXPECT_EQ(zebra->Name(), "ZebraModel");
  EXPECT_NEAR(zebra->transform().Position().x, 7, 1e-4f);
  zoo->SpawnAdoptedAnimals();
  // A call does not look for an animal placed earlier: the second one adds another zebra, and the
  // unadopted lion adds nothing.
  EXPECT_EQ(world.ObjectCount(), before + 2);
}

}  // namespace

namespace {

TEST_F(ZooTest, ResettingThePlayerBringsBackTheKeeperInTheChosenBody) {
  prefs.SetInt(game::keys::kCurrentHuman, 1);
  auto* game = Create("GameManager").AddComponent<game::GameManager>();
  engine::GameObject& keeper = Create("Keeper");
  game->Player = keeper.AddComponent<engine::Animator>();
  auto* bodies = Create("Bodies", &keeper.transform()).AddComponent<game::CharacterPrefCheck>();
  for (const char* body : {"Female", "Male"}) {
    engine::GameObject& model = Create(body, &bodies->transform());
    model.SetActive(false);
    bodies->Characters.emplace_back(&model);
  }
  RunFrames(1);
  // Both the keeper and the chosen body are hidden here, so ResetPlayer has to bring back each of
  // them; index 1 is the Male body.
  keeper.SetActive(false);
  bodies->Characters[1]->SetActive(false);
  zoo->ResetPlayer();
  EXPECT_TRUE(keeper.ActiveSelf());
  EXPECT_TRUE(bodies->Characters[1]->ActiveSelf());
  EXPECT_FALSE(bodies->Characters[0]->ActiveSelf());
}

}  // namespace
