// The wardrobe's persistence: first-run worn defaults, bought-once worn-per-
// character keys, the selection and in-zoo models' different show rules,
// character unlocks and whole outfits.
#include <gtest/gtest.h>

#include "game/core/pref_keys.h"
#include "game/customization/acessory_manager.h"
#include "game/customization/clothes_manager.h"
#include "game/customization/customiztion_items_on_player.h"
#include "support/game_fixture.h"

namespace {

using game::AcessoryItem;
using game::AcessoryManager;
using game::CustomizationItem;

// Checks what the wardrobe writes to the preference store and which objects it then shows. Item
// records made here are attached to wearables on a model, and enabling that model applies the
// stored state or the first-run defaults. Tests switch the stored character, disable and enable
// the model again, and compare literal key names with the visible objects. The stored character
// has to be set before the model is enabled, because the worn state is looked up for it.
std::shared_ptr<CustomizationItem> MakeItem(std::string name, int id, int price = 100) {
  auto item = std::make_shared<CustomizationItem>();
  item->ItemName = std::move(name);
  item->ItemID = id;
  item->ItemPrice = price;
  item->ItemType = game::ItemType::Female_Accessories_Hats;
  return item;
}

class WardrobeTest : public testing_support::GameTest {
 protected:
  // A selection model with a hat group (empty entry, cap, beanie) and a
  // shoe group (boots only), built inactive so the test enables it.
  AcessoryManager& BuildModel(int characterId) {
    engine::GameObject& model = Create("Model" + std::to_string(characterId));
    // Done before the manager is added, so its id, groups and lock are all in place when the model
    // is first enabled.
    model.SetActive(false);
    auto* manager = model.AddComponent<AcessoryManager>();
    manager->CharacterId = characterId;
    // The wearables share the fixture's records, so buying the cap through the record counts for
    // every model built in the test.
    for (auto& item : {none, cap, beanie}) manager->Accessories.push_back(Wearable(model, item));
    manager->Shoes.push_back(Wearable(model, boots));
    lock = &Create("Lock" + std::to_string(characterId));
    manager->CharacterLock = lock;
    return *manager;
  }
  AcessoryItem* Wearable(engine::GameObject& parent, std::shared_ptr<CustomizationItem> item) {
    engine::GameObject& go = Create(item->ItemName, &parent.transform());
    auto* wearable = go.AddComponent<AcessoryItem>();
    wearable->Item = std::move(item);
    return wearable;
  }
  // False for a missing object as well as a hidden one. It looks at the whole hierarchy, so
  // nothing on a disabled model counts as shown.
  bool Shown(const std::string& name) {
    engine::GameObject* go = world.Find(name);
    return go && go->ActiveInHierarchy();
  }

  // A new fixture is constructed for each test, so purchase flags held in these records do not
  // carry over.
  std::shared_ptr<CustomizationItem> none = MakeItem("HatNone", 0, 0);
  std::shared_ptr<CustomizationItem> cap = MakeItem("Cap", 1);
  std::shared_ptr<CustomizationItem> beanie = MakeItem("Beanie", 2);
  std::shared_ptr<CustomizationItem> boots = MakeItem("Boots", 3);
  // Points to the lock of the model built last; each BuildModel call replaces it.
  engine::GameObject* lock = nullptr;
};

TEST_F(WardrobeTest, AFreshInstallWearsEachGroupsFirstEntry) {
  prefs.SetInt(game::keys::kCharacter, 0);
  AcessoryManager& model = BuildModel(0);
  model.gameObject().SetActive(true);
  // Purchase keys are the item name, "Purchased" and the item id. Worn keys put the character id
  // before the item id, so "BootsEquipped03" is character 0 and item 3.
  EXPECT_EQ(prefs.GetInt("HatNonePurchased0"), 1);
  EXPECT_EQ(prefs.GetInt("HatNoneEquipped00"), 1);
  EXPECT_TRUE(Shown("HatNone"));
  EXPECT_FALSE(Shown("Cap"));
  // The only shoes are not bought: worn key set, but the selection model hides them.
  EXPECT_EQ(prefs.GetInt("BootsEquipped03"), 1);
  EXPECT_FALSE(Shown("Boots"));
}

TEST_F(WardrobeTest, BoughtOnceWornPerCharacter) {
  prefs.SetInt(game::keys::kCharacter, 2);
  cap->IsPurchased(true);
  AcessoryManager& model = BuildModel(2);
  model.gameObject().SetActive(true);
  // SetEquippedState changes a single item, so the empty entry has to be taken off explicitly
  // before the cap goes on.
  model.Accessories[0]->SetEquippedState(false);
  model.Accessories[1]->SetEquippedState(true);
  EXPECT_EQ(prefs.GetInt("CapPurchased1"), 1);
  EXPECT_EQ(prefs.GetInt("CapEquipped21"), 1);

  // Another character: its own worn set, the purchase carries over.
  model.gameObject().SetActive(false);
  // The model keeps its CharacterId of 2 and only the stored character changes. That the cap
  // disappears shows that worn keys follow the stored character, not the model's field.
  prefs.SetInt(game::keys::kCharacter, 3);
  model.gameObject().SetActive(true);
  EXPECT_TRUE(Shown("HatNone"));
  EXPECT_FALSE(Shown("Cap"));
  EXPECT_TRUE(cap->Is_Purchased);

  model.gameObject().SetActive(false);
  prefs.SetInt(game::keys::kCharacter, 2);
  model.gameObject().SetActive(true);
  EXPECT_TRUE(Shown("Cap"));
  EXPECT_FALSE(Shown("HatNone"));
}

TEST_F(WardrobeTest, WornButNotBoughtHidesOnSelectionButShowsInTheZoo) {
  prefs.SetInt(game::keys::kCharacter, 1);
  // Character 1, item 2: worn is set while the purchase key is left unset.
  prefs.SetInt("BeanieEquipped12", 1);
  engine::GameObject& selection = Create("SelectionBeanie");
  auto* onSelection = selection.AddComponent<AcessoryItem>();
  onSelection->Item = beanie;
  onSelection->Initialize();
  EXPECT_FALSE(selection.ActiveSelf());

  engine::GameObject& player = Create("PlayerBeanie");
  player.AddComponent<game::CustomiztionItemsOnPlayer>()->Item = beanie;
  RunFrames(1);
  EXPECT_TRUE(player.ActiveSelf());
  EXPECT_FALSE(beanie->Is_Purchased);
}

TEST_F(WardrobeTest, CharactersZeroAndOneAreUnlockedOthersWaitForUnlock) {
  struct Case {
    int id;
    bool unlocked;
  };
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{7, false}}) {
    AcessoryManager& model = BuildModel(c.id);
    model.CheckIfCharacterIsUnlocked();
    EXPECT_EQ(model.Is_Unlocked, c.unlocked) << c.id;
    EXPECT_EQ(lock->ActiveSelf(), !c.unlocked) << c.id;
    EXPECT_EQ(prefs.GetInt(game::keys::UnlockedStateCharacter(c.id)), c.unlocked ? 1 : 0) << c.id;
  }
  // A second model for id 7 starts from the locked state the loop just checked, so the change to
  // unlocked comes from UnlockCharacter alone.
  AcessoryManager& seven = BuildModel(7);
  seven.UnlockCharacter();
  EXPECT_TRUE(seven.Is_Unlocked);
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_EQ(prefs.GetInt("UnlockedStateCharacter7"), 1);
}

TEST_F(WardrobeTest, ChangeClothesLeavesOnlyTheChosenOutfit) {
  auto* clothes = Create("Clothes").AddComponent<game::ClothesManager>();
  std::vector<engine::GameObject*> pieces;
  for (int outfit = 0; outfit < 3; ++outfit) {
    game::Outfit o;
    for (int piece = 0; piece < 2; ++piece) {
      pieces.push_back(&Create("Piece" + std::to_string(outfit) + std::to_string(piece)));
      o.Clothes.push_back(pieces.back());
    }
    clothes->Outfits.push_back(o);
  }
  clothes->ChangeClothes(2);
  // Each outfit has two pieces, so outfit 2 owns positions 4 and 5.
  for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->ActiveSelf(), i >= 4) << i;
  // There is no outfit 5; everything is hidden and nothing is shown in its place.
  clothes->ChangeClothes(5);
  for (auto* piece : pieces) EXPECT_FALSE(piece->ActiveSelf());
}

}  // namespace
