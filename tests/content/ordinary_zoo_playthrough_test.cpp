// The ordinary zoo ("Gameplay", built from its data file) played through its
// own buttons and trigger events: buy the lion enclosure, adopt a lion from
// the crate, unlock the feeding station, stepping the keeper into the triggers;
// chapter 1 completes and chapter 2 starts. A second visit finds it as left.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/enclosures/locked_zones_handler.h"
#include "game/player/path_manager.h"
#include "app/runner/pointer_hit_test.h"
#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"
#include "content/story_seen.h"

namespace {

class OrdinaryZooTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content::RegisterScenes(world.Scenes());
    // Past the first visit, so no pocket money mixes into the balances.
    prefs.SetInt("FirstPlay", 1);
    content_testing::MarkStorySeen(prefs);
    Visit();
  }
  // Loads the zoo and waits until it has started.
  void Visit() {
    engine::LogCapture log;
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
    ASSERT_TRUE(RunUntil(240, [&] { return log.Contains("zoo 'Simple' started"); }));
    errors = world.Scenes().GetSceneByName("Gameplay")->DataErrorCount();
    zoo = world.FindObjectOfType<game::GameProgressManager>();
    keeper = world.Find("Keeper");
    ASSERT_NE(zoo, nullptr);
    ASSERT_NE(keeper, nullptr);
    RunSeconds(0.2f);
  }
  game::AnimalEnlosureObjects& Lion() const { return *zoo->AnimalEnlosureObjects[0]; }
  // The keeper steps onto the centre of a trigger of the lion enclosure.
  void WalkTo(const char* trigger) {
    engine::Transform* found = Lion().transform().Find(trigger);
    ASSERT_NE(found, nullptr) << trigger;
    keeper->transform().SetPosition(found->Position());
    RunFrames(3);
  }
  engine::Button& Press(const char* name) const {
    engine::GameObject* found = world.Find(name);
    EXPECT_NE(found, nullptr) << name;
    engine::Button* button = found->GetComponent<engine::Button>();
    EXPECT_TRUE(button->Click()) << name;
    return *button;
  }
  int Stored(const std::string& key) const { return prefs.GetInt(key); }

  game::GameProgressManager* zoo = nullptr;
  engine::GameObject* keeper = nullptr;
  int errors = -1;
};

TEST_F(OrdinaryZooTest, TheFirstChapterPlaysThroughAndIsFoundAsLeftOnTheNextVisit) {
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 0);
  EXPECT_TRUE(zoo->MapHUDs[9]->ActiveSelf());
  EXPECT_TRUE(Lion().EnclosureLock->ActiveSelf());
  zoo->AddCash(1000);  // no gems: the enclosure's own reward pays for the first lion

  WalkTo("BuyEnclosureTrigger");
  EXPECT_EQ(world.Find("EnclosureName")->GetComponent<engine::Text>()->text, "Lion Enclosure");
  Press("BuyEnclosureButton");
  EXPECT_EQ(Stored("LionEnclosureUnlocked"), 1);
  EXPECT_EQ(Stored("0ZooObjective0"), 1);
  EXPECT_EQ(Stored("Zoo00"), 1);

  WalkTo("AnimalAdoptionStation/AdoptionTrigger");
  game::AnimalDataManager& adoption = *Lion().AnimalsDataManager;
  ASSERT_TRUE(adoption.AnimalAdoptionPanel->ActiveSelf());
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  // The crate's delivery cut-scene (4 s) plays before the tap game.
  ASSERT_TRUE(RunUntil(300, [&] { return adoption.TapBoxButton->gameObject().ActiveInHierarchy(); }));
  for (int i = 0; i < 11; ++i) adoption.TapBoxButton->Click();
  RunFrames(2);
  EXPECT_EQ(Stored("LionSimbaAdopted"), 1);
  EXPECT_EQ(Stored("Vezozur"), 5 - 5);
  Press("AdoptionContinue");
  EXPECT_EQ(Stored("0ZooObjective1"), 1);
  EXPECT_EQ(Stored("Zoo01"), 1);

  EXPECT_TRUE(Lion().AnimalFeedingStaionLock->ActiveInHierarchy());
  EXPECT_TRUE(Lion().AnimalControlStation->ActiveInHierarchy());
  // A locked station shows its lock, not its pad as well.
  EXPECT_TRUE(Lion().AnimalControlLock->ActiveInHierarchy());
  EXPECT_FALSE(Lion().AnimalControlStation->transform().Find("ControlPad")->gameObject().ActiveSelf());
  WalkTo("AnimalFeedingStaionLock/AnimalFeedingStaionLockTrigger");
  Press("UnlockItemButton");
  EXPECT_TRUE(zoo->ChapterCompletePanel->ActiveSelf());
  EXPECT_FALSE(zoo->ObjectiveCompletePanel->ActiveSelf()) << "chapter 2's list is not shown behind the reward";
  EXPECT_EQ(Stored("LionFeedingStationUnlocked"), 1);
  EXPECT_EQ(Stored("0ZooObjective2"), 1);
  EXPECT_EQ(Stored("Zoo02"), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);
  EXPECT_TRUE(zoo->MapHUDs[1]->ActiveSelf());
  EXPECT_TRUE(zoo->OtherEnclosures[0]->ActiveSelf());
  EXPECT_FALSE(zoo->AreaLocks[1]->LockedWalls[0]->ActiveSelf());

  Visit();
  EXPECT_EQ(zoo->GetCurrentChapterNumber(), 1);
  EXPECT_FALSE(Lion().EnclosureLock->ActiveSelf());
  EXPECT_TRUE(Lion().FeedingStation->ActiveSelf());
  ASSERT_NE(Lion().AnimalsDataManager->SpawnedAnimal(), nullptr);
  EXPECT_EQ(Lion().AnimalsDataManager->SpawnedAnimal()->Name(), "LionMale");
  EXPECT_FALSE(zoo->AreaLocks[1]->LockedWalls[0]->ActiveSelf());
}

// Where the screen points is where the game answers: the purchase marker and
// the map's purchase point stand inside the buy trigger, so walking to the
// marker opens the panel.
TEST_F(OrdinaryZooTest, ThePurchaseMarkerStandsInsideTheBuyTrigger) {
  engine::Bounds trigger =
      Lion().transform().Find("BuyEnclosureTrigger")->gameObject().GetComponent<engine::Collider>()->GetBounds();
  auto inside = [&](engine::Vector3 p) {
    p.y = trigger.center.y;
    return trigger.Contains(p);
  };
  EXPECT_TRUE(inside(zoo->MapHUDs[9]->transform().Position()));
  EXPECT_TRUE(inside(zoo->TeleportPositions[9]->transform().Position()));
  EXPECT_TRUE(inside(Lion().transform().Find("PurchasePoint")->Position()));
}

// DIRECTIONS leads the path line to where the current objective is done:
// the purchase point, then the adoption pad, then the feeding station's lock.
TEST_F(OrdinaryZooTest, DirectionsLeadTheLineToEachObjectiveInTurn) {
  game::PathManager& path = *game::PathManager::Instance();
  auto lineEndsAt = [&](const engine::GameObject& place) {
    RunFrames(2);
    const auto& points = path.m_PathLine->Positions();
    return path.m_PathLine->gameObject().ActiveInHierarchy() && !points.empty() &&
           glm::distance(glm::vec2(points.back().x, points.back().z),
                         glm::vec2(place.transform().Position().x, place.transform().Position().z)) < 0.8f;
  };
  zoo->AddCash(1000);
  Press("DirectionsButton");
  EXPECT_TRUE(lineEndsAt(Lion().transform().Find("PurchasePoint")->gameObject()));
  WalkTo("BuyEnclosureTrigger");
  Press("BuyEnclosureButton");
  EXPECT_TRUE(lineEndsAt(*Lion().AnimalAdoptionStation));
  Press("OnScreenObjective");
  Press("DirectionsButton");
  EXPECT_TRUE(lineEndsAt(*Lion().AnimalAdoptionStation)) << "DIRECTIONS follows the objective";
  // The progress panel's SET PATH hands the line to the chosen enclosure's marker.
  Press("OnScreenObjective");
  Press("ProgressButton");
  Press("Show LION");
  Press("SetPathButton");
  EXPECT_TRUE(lineEndsAt(*zoo->MapHUDs[0])) << "the lion gate's marker";
}

// Too little money says which currency and how much is missing, and the
// panel closes without watching an ad.
TEST_F(OrdinaryZooTest, TheLowFundsPanelSaysWhatIsMissingAndCloses) {
  zoo->AddCash(120);
  WalkTo("BuyEnclosureTrigger");
  Press("BuyEnclosureButton");
  ASSERT_TRUE(zoo->NotEnoughCashPanel->ActiveSelf());
  EXPECT_EQ(zoo->NotEnoughCashTitle->text, "NOT ENOUGH CASH");
  EXPECT_EQ(zoo->NotEnoughCashAmount->text, "YOU NEED 380 MORE CASH");
  EXPECT_EQ(Stored("Duzivari"), 120) << "nothing paid";
  Press("CloseLowFunds");
  EXPECT_FALSE(zoo->NotEnoughCashPanel->ActiveSelf());
}

// The booth panel closes without buying; a bought upgrade shows the new booth
// at once and says when its higher income begins.
TEST_F(OrdinaryZooTest, ABoothUpgradeShowsTheNewBoothAtOnceAndSaysWhenItPays) {
  Press("OpenBoothPanel");
  Press("CloseBoothPanel");
  EXPECT_FALSE(zoo->TicketBoothPanel->ActiveSelf());
  EXPECT_EQ(Stored("ZooTicketBoothLevel"), 0);
  zoo->AddCash(2000);
  Press("OpenBoothPanel");
  Press("BuyBoothUpgrade");
  EXPECT_EQ(Stored("ZooTicketBoothLevel"), 1);
  EXPECT_FALSE(zoo->TicketBooths[0]->ActiveSelf());
  EXPECT_TRUE(zoo->TicketBooths[1]->ActiveSelf());
  engine::GameObject* notice = world.Find("BoothNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(world.Find("BoothNoticeText")->GetComponent<engine::Text>()->text,
            "NEW BOOTH! +40 CASH A PAYMENT FROM YOUR NEXT VISIT");
  RunSeconds(5.5f);
  EXPECT_FALSE(notice->ActiveSelf()) << "the notice goes away on its own";
}

// The tap game's camera shows the crate, and tapping the crate itself (the
// pointer's own hit test, through the enclosure's trigger volumes) opens it.
TEST_F(OrdinaryZooTest, TappingTheCrateItselfOpensIt) {
  zoo->AddCash(1000);
  WalkTo("BuyEnclosureTrigger");
  Press("BuyEnclosureButton");
  WalkTo("AnimalAdoptionStation/AdoptionTrigger");
  game::AnimalDataManager& adoption = *Lion().AnimalsDataManager;
  ASSERT_TRUE(adoption.Adopt[0]->Click());
  ASSERT_TRUE(RunUntil(600, [&] { return adoption.TapBoxButton->gameObject().ActiveInHierarchy(); }));
  auto& input = world.System<engine::InputSystem>();
  app::InstallPointerHitTest(input);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  camera->SetPixelSize({1280, 720});
  RunFrames(30);  // the crate shot settles
  engine::GameObject& crate = *adoption.DeliveryBox;
  for (int i = 0; i < 40 && Stored("LionSimbaAdopted") == 0; ++i) {
    engine::Vector3 at = camera->WorldToScreenPoint(crate.transform().Position());
    ASSERT_GT(at.z, 0) << "the crate is in front of the camera";
    ASSERT_EQ(app::ObjectUnderPointer({at.x, at.y}), &crate) << "nothing in front of the crate takes the tap";
    input.PointerDown({at.x, at.y});
    RunFrames(1);
    input.PointerUp({at.x, at.y});
    RunFrames(1);
  }
  EXPECT_EQ(Stored("LionSimbaAdopted"), 1);
}

// The HUD says whether the keeper runs or walks, and follows Shift.
TEST_F(OrdinaryZooTest, TheHudSaysWhetherTheKeeperRunsOrWalks) {
  const engine::Text& pace = *world.Find("RunModeText")->GetComponent<engine::Text>();
  EXPECT_EQ(pace.text, "RUNNING - SHIFT: WALK");
  auto& input = world.System<engine::InputSystem>();
  input.SetKey(engine::Key::LeftShift, true);
  RunFrames(2);
  input.SetKey(engine::Key::LeftShift, false);
  RunFrames(1);
  EXPECT_EQ(pace.text, "WALKING - SHIFT: RUN");
}

TEST_F(OrdinaryZooTest, ArrivingAtAnEnclosurePopsTheProgressBarDownForThreeSeconds) {
  auto* bar = world.Find("ProgressBar")->GetComponent<engine::UiRect>();
  EXPECT_GT(bar->anchoredPosition.y, 100);
  WalkTo("ArrivalTrigger");
  RunSeconds(0.6f);
  EXPECT_NEAR(bar->anchoredPosition.y, -90, 0.5f);
  EXPECT_EQ(world.Find("EnclosureName")->GetComponent<engine::Text>()->text, "Lion Enclosure");
  RunSeconds(3);
  EXPECT_GT(bar->anchoredPosition.y, 100);
}

TEST_F(OrdinaryZooTest, TheMapTeleportsTheKeeperToTheChosenEnclosureForFree) {
  zoo->AddCash(150);
  Press("MapButton");
  Press("Select Zebra Enclosure");
  EXPECT_EQ(zoo->PathSetToText->text, "'Zebra Enclosure'");
  Press("Zebra Enclosure");
  Press("TeleportButton");
  engine::Vector3 gate = zoo->TeleportPositions[1]->transform().Position();
  ASSERT_TRUE(RunUntil(180, [&] { return glm::distance(keeper->transform().Position(), gate) < 0.01f; }));
  EXPECT_FALSE(zoo->MapParent->ActiveSelf());
  EXPECT_EQ(Stored("Duzivari"), 150);
}

}  // namespace
