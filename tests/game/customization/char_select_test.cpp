// The selection screen on a small hand-built scene: buying characters, items
// and hoverboards, wearing and taking off, and what entry shows.
#include "game/customization/char_select.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "support/game_fixture.h"

namespace {

using game::AcessoryItem;
using game::AcessoryManager;
using game::CharSelect;
using game::ItemType;

// Drives the selection screen the way a player would and judges the outcome mainly by what ends up
// in the preference store. Build wires a screen, three character models and their items by hand,
// then lets the scene start. The tests open a group, press generated slots through Tap, press the
// shared BuyButton and read back cash, purchase and worn keys. An item group has to be loaded
// before Tap can be used, because loading creates the slots. HoverboardShopTest reuses the same
// scene and adds boards to it.
class CharSelectTest : public testing_support::GameTest {
 protected:
  // Characters 0 and 1 (free), 14 (locked, 500.9); every character has a
  // hair group of two and an accessory group of hats and glasses.
  void Build() {
    engine::GameObject& root = Create("Screen");
    screen = root.AddComponent<CharSelect>();
    screen->NotenoughCashPanel = &Panel("NotEnough");
    screen->LockImage = &Panel("Lock");
    screen->BuyPriceBox = &Panel("PriceBox");
    screen->BuyButton = ButtonOn(Create("Buy"));
    screen->NextButton = ButtonOn(Create("Next"));
    screen->BuyPrice = Create("Price").AddComponent<engine::Text>();
    screen->Coins = Create("Coins").AddComponent<engine::Text>();
    screen->ItemsContainer = &Create("Items");
    // The slot is built by a function, so every generated button gets its own copy of this tree.
    // The order of the direct children matters: Highlight is child 0, Frame is child 1 and Item is
    // child 2, and Tap reaches the button by that last index.
    screen->AccessoryButton = {"Slot", [](engine::GameObject& slot) {
                                 engine::World& w = slot.world();
                                 w.CreateGameObject("Highlight", &slot.transform());
                                 auto& frame = w.CreateGameObject("Frame", &slot.transform());
                                 auto& inner = w.CreateGameObject("Inner", &frame.transform());
                                 w.CreateGameObject("IconBG", &inner.transform()).AddComponent<engine::Image>();
                                 auto& item = w.CreateGameObject("Item", &slot.transform());
                                 item.AddComponent<engine::Button>();
                                 item.AddComponent<engine::Image>();
                                 w.CreateGameObject("Name", &item.transform()).AddComponent<engine::Text>();
                                 w.CreateGameObject("LockBadge", &item.transform());
                                 w.CreateGameObject("Worn", &item.transform()).SetActive(false);
                               }};
    // The fraction in 500.9 is there so that comparing and charging give different numbers. A
    // whole price could not show whether the check rounds.
    for (auto [id, price] : {std::pair{0, 0.0f}, {1, 0.0f}, {14, 500.9f}}) {
      engine::GameObject& model = Create("Char" + std::to_string(id));
      auto* manager = model.AddComponent<AcessoryManager>();
      manager->CharacterId = id;
      manager->CharacterPrice = price;
      manager->SelectedIndicator = &Create("Selected" + std::to_string(id));
      // Entry 0 is free and cannot be taken off by tapping; entry 1 costs 300 and can.
      manager->Hair = {Item(model, "Hair", 0, ItemType::Female_Hair, 0, false),
                       Item(model, "Hair", 1, ItemType::Female_Hair, 300, true)};
      // Tests address these by position, not by item id: 0 is the plain entry, 1 and 2 are the
      // hats, 3 is the glasses. The glasses carry id 1, the same as the first hat, and are told
      // apart by name and type.
      manager->Accessories = {Item(model, "Acc", 0, ItemType::Female_Accessories_Hats, 0, false),
                              Item(model, "Hat", 1, ItemType::Female_Accessories_Hats, 100, true),
                              Item(model, "Hat", 2, ItemType::Female_Accessories_Hats, 100, true),
                              Item(model, "Glasses", 1, ItemType::Female_Accessories_Glasses, 100, true)};
      screen->SelectionCharaceters.emplace_back(&model);
    }
    // Gives the scene time to start, since tests read the shown character as soon as Build
    // returns.
    RunFrames(2);
  }

  engine::GameObject& Panel(const std::string& name) {
    engine::GameObject& go = Create(name);
    go.SetActive(false);
    return go;
  }
  engine::Button* ButtonOn(engine::GameObject& go) { return go.AddComponent<engine::Button>(); }

  // Items of the same name share one record, as the catalogue's do.
  engine::Ref<AcessoryItem> Item(engine::GameObject& model, const std::string& name, int id, ItemType type,
                                 int price, bool unequip) {
    // The reference is into the map, so assigning to it stores the new record. Name and id form
    // the key, for example "Hat1". Once a key exists, the type, price and unequip arguments of
    // later calls are ignored.
    auto& record = records[name + std::to_string(id)];
    if (!record) {
      record = std::make_shared<game::CustomizationItem>();
      record->ItemID = id;
      record->ItemName = name;
      record->ItemDisplayName = name;
      record->ItemType = type;
      record->ItemPrice = price;
      record->CanBeUnEquipped = unequip;
    }
    engine::GameObject& go = Create(name + std::to_string(id), &model.transform());
    auto* item = go.AddComponent<AcessoryItem>();
    item->Item = record;
    go.SetActive(false);
    return item;
  }

  engine::GameObject& Model(int i) { return *screen->SelectionCharaceters[static_cast<std::size_t>(i)]; }
  AcessoryManager& Current() { return *screen->CurrentAccessoryManager; }
  // Reads the stored key instead of the item object, so a check passes only if the change was
  // persisted.
  bool Worn(const engine::Ref<AcessoryItem>& item) { return prefs.GetInt(item->Item->EquippedKey()) == 1; }
  // Taps the generated button of item `index` in the open group.
  void Tap(int index) {
    engine::GameObject* slot = screen->TempAcessoryItemsButtons[static_cast<std::size_t>(index)].Get();
    // A failed ASSERT in a helper returns from Tap only; the calling test carries on after it.
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->transform().GetChild(2)->gameObject().GetComponent<engine::Button>()->Click());
  }
  int Cash() { return prefs.GetInt(game::keys::kDuzivari); }

  CharSelect* screen = nullptr;
  // Lives as long as the fixture, so a test that calls Build several times gets the same item
  // records back each time.
  std::map<std::string, std::shared_ptr<game::CustomizationItem>> records;
};

// No model has id 7, so the first one is shown and its id 0 also replaces the 7 in the store.
TEST_F(CharSelectTest, AStoredCharacterNoModelCarriesShowsTheFirstOne) {
  prefs.SetInt(game::keys::kCharacter, 7);
  Build();
  EXPECT_EQ(screen->CurrentSelectedCharacterID, 0);
  EXPECT_TRUE(Model(0).ActiveSelf());
  EXPECT_FALSE(Model(1).ActiveSelf());
  EXPECT_EQ(prefs.GetInt(game::keys::kCharacter), 0);
}

TEST_F(CharSelectTest, AStoredCharacterThatExistsIsShownAsStored) {
  prefs.SetInt(game::keys::kCharacter, 1);
  Build();
  EXPECT_EQ(screen->CurrentSelectedCharacterID, 1);
  EXPECT_TRUE(Model(1).ActiveSelf());
}

// At 600 the price of 500.9 is covered and 500 is taken, leaving 100. At 501 it is just covered,
// leaving 1. At 500 the unrounded price is higher, so nothing is bought, although a truncated
// comparison would have let it through.
TEST_F(CharSelectTest, ACharacterPriceIsComparedUnroundedAndPaidTruncated) {
  struct Case {
    int cash;
    bool bought;
    int left;
  };
  for (Case c : {Case{600, true, 100}, Case{501, true, 1}, Case{500, false, 500}}) {
    SCOPED_TRACE(c.cash);
    // Forgets the unlock from the previous case; otherwise character 14 would already be owned.
    prefs.DeleteAll();
    prefs.SetInt(game::keys::kDuzivari, c.cash);
    Build();
    // The argument is the character's id, not its position; the model with id 14 sits at index 2.
    screen->SelectChar(14);
    EXPECT_TRUE(screen->BuyButton->gameObject().ActiveSelf());
    ASSERT_TRUE(screen->BuyButton->Click());
    EXPECT_EQ(Cash(), c.left);
    EXPECT_EQ(prefs.GetInt(game::keys::UnlockedStateCharacter(14)), c.bought ? 1 : 0);
    EXPECT_EQ(screen->NotenoughCashPanel->ActiveSelf(), !c.bought);
    // A refused purchase leaves the stored choice at 0 even though character 14 is on view.
    EXPECT_EQ(prefs.GetInt(game::keys::kCharacter), c.bought ? 14 : 0);
    world.Destroy(screen->gameObject());
    // Still reads the screen's list after Destroy was called on it, so it relies on the screen
    // lasting until the frame below.
    for (auto& model : screen->SelectionCharaceters) world.Destroy(*model);
    RunFrames(1);
  }
}

TEST_F(CharSelectTest, ABoughtWornItemComesOffOnlyAtTheSecondTap) {
  Build();
  prefs.SetInt(game::keys::kDuzivari, 1000);
  screen->LoadItemsAccessories();
  Tap(1);  // not bought: offered
  ASSERT_TRUE(screen->BuyButton->Click());
  auto& hat = Current().Accessories[1];
  ASSERT_TRUE(Worn(hat));
  // Opening the group again makes new slots, as a return visit would, and Tap then works on those.
  screen->ClearItems();
  screen->LoadItemsAccessories();
  // Buying leaves the item armed, so without this reset the next tap would already take it off.
  hat->Item->FirstTap = false;  // a later visit: worn, not armed
  Tap(1);
  EXPECT_TRUE(Worn(hat)) << "the first tap only arms it";
  Tap(1);
  EXPECT_FALSE(Worn(hat)) << "the second tap takes it off";
  EXPECT_FALSE(hat->gameObject().ActiveSelf());
}

// Without the tap on the plain entry, the last tap would count as the second one on armed glasses
// and take them off.
TEST_F(CharSelectTest, TappingAnotherItemInBetweenDisarms) {
  Build();
  prefs.SetInt(game::keys::kDuzivari, 1000);
  screen->LoadItemsAccessories();
  Tap(3);
  ASSERT_TRUE(screen->BuyButton->Click());  // glasses bought and worn, armed
  Tap(0);                                   // the plain entry: disarms the glasses
  Tap(3);
  EXPECT_TRUE(Worn(Current().Accessories[3])) << "the tap after the other one only arms again";
}

// Hats and glasses share one group, so being in the same group is not enough to be taken off; the
// item type decides. Three purchases at 100 each bring 1000 down to 700.
TEST_F(CharSelectTest, AHatTakesOffOnlyOtherHats) {
  Build();
  prefs.SetInt(game::keys::kDuzivari, 1000);
  screen->LoadItemsAccessories();
  Tap(3);
  ASSERT_TRUE(screen->BuyButton->Click());  // glasses on
  Tap(1);
  ASSERT_TRUE(screen->BuyButton->Click());  // first hat on
  Tap(2);
  ASSERT_TRUE(screen->BuyButton->Click());  // second hat on
  auto& acc = Current().Accessories;
  EXPECT_FALSE(Worn(acc[1])) << "the other hat came off";
  EXPECT_TRUE(Worn(acc[2]));
  EXPECT_TRUE(Worn(acc[3])) << "the glasses stay on";
  EXPECT_EQ(Cash(), 700);
}

TEST_F(CharSelectTest, AnItemWithoutTheCashOpensThePanelAndChangesNothing) {
  Build();
  prefs.SetInt(game::keys::kDuzivari, 99);
  screen->LoadItemsAccessories();
  Tap(1);
  // Click succeeds here although the purchase is refused; it reports the press, not the sale. The
  // cash is one short of the price of 100.
  ASSERT_TRUE(screen->BuyButton->Click());
  EXPECT_TRUE(screen->NotenoughCashPanel->ActiveSelf());
  EXPECT_EQ(Cash(), 99);
  EXPECT_EQ(prefs.GetInt(Current().Accessories[1]->Item->PurchasedKey()), 0);
}

// The first hair entry cannot be taken off by tapping, yet it must give way when another is worn.
// The cash matches the price of 300 exactly, so 0 is left.
TEST_F(CharSelectTest, ASingleWearGroupWearsOneItem) {
  Build();
  prefs.SetInt(game::keys::kDuzivari, 300);
  screen->LoadItemshair();
  Tap(1);
  ASSERT_TRUE(screen->BuyButton->Click());
  EXPECT_FALSE(Worn(Current().Hair[0]));
  EXPECT_TRUE(Worn(Current().Hair[1]));
  EXPECT_EQ(Cash(), 0);
}

class HoverboardShopTest : public CharSelectTest {
 protected:
  // Boards are added after the screen has started and before the board view opens, so the view
  // finds the full list. Board 0 is free and board 1 costs 400.
  void BuildWithBoards() {
    Build();
    for (int i = 0; i < 2; ++i) {
      game::HoverboardData board;
      board.Hoverboard = &Create("Board" + std::to_string(i));
      board.Price = i == 0 ? 0 : 400;
      screen->Hoverboards.push_back(board);
    }
    screen->GoToHoverboardSelection();
  }
};

TEST_F(HoverboardShopTest, BuyingRefreshesThePanelSoASecondPressChargesNothing) {
  BuildWithBoards();
  prefs.SetInt(game::keys::kDuzivari, 1000);
  screen->SelectHoverboard(1);
  ASSERT_TRUE(screen->BuyButton->Click());
  EXPECT_EQ(Cash(), 600);
  EXPECT_EQ(prefs.GetInt(game::keys::Hoverboard(1)), 1);
  EXPECT_EQ(prefs.GetInt(game::keys::kActiveHoverboard), 1);
  EXPECT_FALSE(screen->BuyButton->gameObject().ActiveSelf());
  // Goes straight to the listeners because the button's object is hidden by now. The balance has
  // to stay at 600, so the purchase handler itself must refuse a second charge.
  screen->BuyButton->onClick.Invoke();  // even a press that slips through
  EXPECT_EQ(Cash(), 600);
}

// 399 is one short of 400 and changes nothing. Raising the cash to 400 and pressing again, without
// selecting anew, completes the purchase, so the refusal must keep both the selection and the
// button usable.
TEST_F(HoverboardShopTest, ExactlyThePriceLeavesNothingAndTooLittleChangesNothing) {
  BuildWithBoards();
  prefs.SetInt(game::keys::kDuzivari, 399);
  screen->SelectHoverboard(1);
  ASSERT_TRUE(screen->BuyButton->Click());
  EXPECT_TRUE(screen->NotenoughCashPanel->ActiveSelf());
  EXPECT_EQ(Cash(), 399);
  prefs.SetInt(game::keys::kDuzivari, 400);
  ASSERT_TRUE(screen->BuyButton->Click());
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(prefs.GetInt(game::keys::Hoverboard(1)), 1);
}

}  // namespace
