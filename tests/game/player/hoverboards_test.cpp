// The zoo's hoverboard shop: buying with exactly the price, refusing without
// enough cash, choosing owned and unowned boards, the boost effect swap, and
// the mount/dismount effect's animation events; the menus' board choice and
// its panel toggle.
#include "game/player/hoverboards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/character_controller.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

using engine::GameObject;

// Valid indices are 0 to 2, so kBoards itself serves as the first index out of range.
constexpr int kBoards = 3;

// A handler with three boards, wired to a GameManager and to the zoo's cash label and panel. The
// handler's lists are parallel: entry i of each belongs to board i, so a new list needs one entry
// per board here too.
class HoverboardsTest : public testing_support::GameTest {
 protected:
  HoverboardsTest() {
    engine::World::BuildScope scope(world);
    zoo = Create("Zoo").AddComponent<GameProgressManager>();
    zoo->NotEnoughCashPanel = &Create("NotEnoughCash");
    zoo->NotEnoughCashPanel->SetActive(false);
    zoo->DuzivariText = Create("CashLabel").AddComponent<engine::Text>();
    gm = Create("GM").AddComponent<GameManager>();
    gm->Player = Create("Body").AddComponent<engine::Animator>();
    GameObject& handlerObject = Create("Boards");
    handlerObject.SetActive(false);  // enabled by each test after the prefs are set
    boards = handlerObject.AddComponent<HoverBoardsHandler>();
    boards->GM = gm;
    for (int i = 0; i < kBoards; ++i) {
      boards->Hoverboards.push_back(&Create("board" + std::to_string(i)));
      boards->HoverboardParticlesNormal.push_back(
          Create("normal" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
      boards->HoverboardParticlesBoost.push_back(
          Create("boost" + std::to_string(i)).AddComponent<engine::ParticleSystem>());
      // Each board gets its own controller object, so ExpectOnly can tell by pointer which one the
      // player's animator is using.
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->name = "ride" + std::to_string(i);
      controller->states = {{.name = "Idle"}};
      boards->HoverboardPlayerControllers.push_back(controller);
      boards->HoverboardIKs.push_back(&Create("ik" + std::to_string(i)));
      // Prices are 500, 1000 and 1500. The cash amounts in the tests are chosen around board 1 at
      // 1000.
      boards->HoverboardPrices.push_back(500 * (i + 1));
    }
    boards->HoverboardSelection = &Create("Selection");
    boards->HoverBoardSelectionButton = Create("SelectButton").AddComponent<engine::Button>();
    boards->BuyHoverboardButton = Create("BuyButton").AddComponent<engine::Button>();
    boards->PriceBox = &Create("PriceBox");
    boards->PriceText = Create("Price").AddComponent<engine::Text>();
    // The offer starts hidden, so a test that sees the button or the price box knows that
    // SelectHoverboard opened it.
    boards->BuyHoverboardButton->gameObject().SetActive(false);
    boards->PriceBox->SetActive(false);
  }

  // Activates the handler and runs one frame. Stored choices and ownership that should count at
  // start-up must be in prefs before this call.
  void Enable() {
    boards->gameObject().SetActive(true);
    RunFrames(1);
  }

  bool Shown(const engine::Ref<GameObject>& object) const { return object->ActiveSelf(); }
  // The effect lists hold components, so what is shown or hidden is the object each one sits on.
  bool Shown(const HoverBoardsHandler::Effect& effect) const {
    return effect->gameObject().ActiveSelf();
  }
  bool BuyShown() const { return boards->BuyHoverboardButton->gameObject().ActiveSelf(); }

  // Only board `index` and its normal effect and leg set-up are shown.
  void ExpectOnly(int index) const {
    // Goes through every board and not just the chosen one, which also catches a previous board,
    // effect or leg set-up left on.
    for (int i = 0; i < kBoards; ++i) {
      EXPECT_EQ(Shown(boards->Hoverboards[i]), i == index) << "board " << i;
      EXPECT_EQ(Shown(boards->HoverboardParticlesNormal[i]), i == index) << "effect " << i;
      EXPECT_FALSE(Shown(boards->HoverboardParticlesBoost[i])) << "boost " << i;
      EXPECT_EQ(Shown(boards->HoverboardIKs[i]), i == index) << "ik " << i;
    }
    // Both must follow the shown board: the animator's controller and the stored kHoverboardIndex.
    // The latter is a different key from kActiveHoverboard, which holds the player's choice.
    EXPECT_EQ(gm->Player->Controller(), boards->HoverboardPlayerControllers[index].get());
    EXPECT_EQ(prefs.GetInt(keys::kHoverboardIndex), index);
  }

  GameProgressManager* zoo = nullptr;
  GameManager* gm = nullptr;
  HoverBoardsHandler* boards = nullptr;
};

TEST_F(HoverboardsTest, EnablingShowsTheStoredBoard) {
  // Board 2 rather than 0, because 0 is also what shows when nothing is stored.
  prefs.SetInt(keys::kActiveHoverboard, 2);
  Enable();
  ExpectOnly(2);
  EXPECT_TRUE(Shown(boards->HoverboardSelection));
  boards->gameObject().SetActive(false);
  EXPECT_FALSE(Shown(boards->HoverboardSelection));
}

TEST_F(HoverboardsTest, BuyingWithExactlyThePriceOwnsTheBoardAndLeavesNothing) {
  Enable();
  // Exactly the price of board 1, 500 * (1 + 1), so a comparison that asks for more than the price
  // would refuse it.
  prefs.SetInt(keys::kDuzivari, 1000);
  // Selecting a board that is not owned only offers it: button and price appear, while the stored
  // choice stays at 0.
  boards->SelectHoverboard(1);
  EXPECT_TRUE(BuyShown());
  EXPECT_TRUE(Shown(boards->PriceBox));
  EXPECT_EQ(boards->PriceText->text, "1000");
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 0) << "not chosen before it is paid for";

  // The purchase goes through the button and not a direct call, so it also covers the button being
  // bound to the board on offer.
  ASSERT_TRUE(boards->BuyHoverboardButton->Click());
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 0);
  EXPECT_EQ(prefs.GetInt(keys::Hoverboard(1)), 1);
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 1);
  EXPECT_EQ(zoo->DuzivariText->text, "0") << "the labels are refreshed";
  EXPECT_FALSE(BuyShown());
  EXPECT_FALSE(Shown(boards->PriceBox));
  EXPECT_FALSE(Shown(zoo->NotEnoughCashPanel));
  ExpectOnly(1);
  // SetBoostParticel takes no index and works on the handler's current board, so effect 1 lighting
  // up shows that the purchase moved that index too.
  boards->SetBoostParticel(true);
  EXPECT_TRUE(Shown(boards->HoverboardParticlesBoost[1])) << "the bought board is the current one";
}

TEST_F(HoverboardsTest, OneShortOpensTheCashPanelAndStoresNothing) {
  Enable();
  // One below the price of 1000: the other side of the limit from the test above.
  prefs.SetInt(keys::kDuzivari, 999);
  boards->BuyHoverboard(1);
  EXPECT_TRUE(Shown(zoo->NotEnoughCashPanel));
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 999);
  // HasKey is stricter than reading a 0: a refused purchase must not write the ownership entry at
  // all.
  EXPECT_FALSE(prefs.HasKey(keys::Hoverboard(1)));
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 0);
  ExpectOnly(0);
}

TEST_F(HoverboardsTest, ChoosingAnOwnedBoardRebindsNothingAndStoresIt) {
  // Ownership is one entry per board, with 1 for owned. It is set directly here, so no cash is
  // involved.
  prefs.SetInt(keys::Hoverboard(2), 1);
  Enable();
  boards->SelectHoverboard(1);  // unowned: offered
  boards->SelectHoverboard(2);  // owned: chosen, the offer goes away
  EXPECT_FALSE(BuyShown());
  EXPECT_FALSE(Shown(boards->PriceBox));
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 2);
  EXPECT_EQ(boards->CurrentHoverboardIndex(), 2);
  ExpectOnly(2);
}

TEST_F(HoverboardsTest, BoostSwapsTheCurrentBoardsEffects) {
  Enable();
  boards->SetBoostParticel(true);
  EXPECT_FALSE(Shown(boards->HoverboardParticlesNormal[0]));
  EXPECT_TRUE(Shown(boards->HoverboardParticlesBoost[0]));
  boards->SetBoostParticel(false);
  EXPECT_TRUE(Shown(boards->HoverboardParticlesNormal[0]));
  EXPECT_FALSE(Shown(boards->HoverboardParticlesBoost[0]));
}

TEST_F(HoverboardsTest, AnUnknownBoardIsIgnored) {
  Enable();
  // Enough for any of the three boards, so the refusals below can come only from the index and not
  // from the price.
  prefs.SetInt(keys::kDuzivari, 100000);
  // One past the end, then one before the start. Either would read outside the lists if it were
  // not turned away first.
  boards->SelectHoverboard(kBoards);
  boards->BuyHoverboard(-1);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 100000);
  EXPECT_FALSE(BuyShown());
  ExpectOnly(0);
}

TEST_F(HoverboardsTest, TheEffectsEventsMountAndDismount) {
  auto* mover = Create("Mover").AddComponent<CharacterController>();
  // Only its Hovering state is of interest, and it has no body or floor here, so it stays
  // disabled. The effect's calls still reach it.
  mover->SetEnabled(false);
  gm->Character_Controller = mover;
  GameObject& effect = Create("Effect");
  // The effect is given only its sparks; it has to find the GameManager, and through it the mover,
  // by itself.
  auto* particle = effect.AddComponent<ParticleHoverBoard>();
  particle->Particle = &Create("Sparks");
  particle->Particle->SetActive(false);
  RunFrames(1);

  // Events are handed over directly, so no clip has to play; the function name alone picks the
  // action. Dismounting leaves the sparks on, and only AnimationComplete hides them together with
  // the effect.
  particle->OnAnimationEvent({.function = "ActivateHoverboard"});
  EXPECT_TRUE(mover->Hovering());
  particle->OnAnimationEvent({.function = "DeactivateHoverboard"});
  EXPECT_FALSE(mover->Hovering());
  EXPECT_TRUE(Shown(particle->Particle));
  particle->OnAnimationEvent({.function = "AnimationComplete"});
  EXPECT_FALSE(Shown(particle->Particle));
  EXPECT_FALSE(effect.ActiveSelf());
}

// The menu on its own, without handler, GameManager or prices: it shows and stores a choice and
// slides its two panels.
class HoverBoardSelectionTest : public testing_support::GameTest {
 protected:
  HoverBoardSelectionTest() {
    engine::World::BuildScope scope(world);
    menu = Create("Menu").AddComponent<HoverBoardSelection>();
    for (int i = 0; i < kBoards; ++i)
      menu->Hoverboards.push_back(&Create("board" + std::to_string(i)));
    menu->PanelAnimation = Slide(Create("Panel"));
    menu->PanelButtonAnim = Slide(Create("PanelButton"));
  }

  // A slide to y = 100 in 0.2 s. With autoPlay off the panel stays at 0 until the menu starts it.
  static engine::TweenAnimation* Slide(GameObject& object) {
    auto* slide = object.AddComponent<engine::TweenAnimation>();
    slide->endValueV3 = {0, 100, 0};
    slide->duration = 0.2f;
    slide->autoPlay = false;
    return slide;
  }
  float Height(const engine::Ref<engine::TweenAnimation>& slide) const {
    return slide->transform().LocalPosition().y;
  }

  HoverBoardSelection* menu = nullptr;
};

TEST_F(HoverBoardSelectionTest, ChoosingShowsOnlyThatBoardAndStoresIt) {
  RunFrames(1);
  menu->SelectHoverboard(1);
  // Runs over all the boards, since choosing one also has to hide the others.
  for (int i = 0; i < kBoards; ++i) EXPECT_EQ(menu->Hoverboards[i]->ActiveSelf(), i == 1);
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 1);
  EXPECT_EQ(menu->currentHoverboard, 1);
  menu->SelectHoverboard(kBoards);
  EXPECT_EQ(prefs.GetInt(keys::kActiveHoverboard), 1) << "an unknown board changes nothing";
}

TEST_F(HoverBoardSelectionTest, ThePanelOpensAndClosesInTurn) {
  RunFrames(1);
  menu->OpenHoverBoardSelection();
  // Longer than the 0.2 s slide, so the heights are read at rest. A wait shorter than the slide
  // would catch the panels on the way.
  RunSeconds(0.5f);
  EXPECT_NEAR(Height(menu->PanelAnimation), 100, 0.01f);
  EXPECT_NEAR(Height(menu->PanelButtonAnim), 100, 0.01f);
  // The same call closes what it opened, so the tween has to run back to 0 instead of staying at
  // its end value.
  menu->OpenHoverBoardSelection();
  RunSeconds(0.5f);
  EXPECT_NEAR(Height(menu->PanelAnimation), 0, 0.01f);
  EXPECT_NEAR(Height(menu->PanelButtonAnim), 0, 0.01f);
}

}  // namespace
