// The wardrobe half of the selection screen: the item buttons of one group,
// wearing, taking off and buying items.
#include <cstddef>

#include "engine/camera/camera.h"
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/customization/char_select.h"
#include "game/core/wallet.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

// Passes null through, so lookups can be nested: if one level of the template is missing, the
// whole chain ends in null instead of crashing.
engine::GameObject* Child(engine::GameObject* go, int index) {
  engine::Transform* child = go ? go->transform().GetChild(index) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

// The parts of a generated item button, by the template's child positions.
struct ItemButtonParts {
  // Each pointer stays null when the template lacks that part, so users test it or go through
  // Show.
  engine::GameObject* highlight = nullptr;
  engine::Image* iconBackground = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* lock = nullptr;
  engine::GameObject* worn = nullptr;

  // Accepts a null root, which is what an empty slot of TempAcessoryItemsButtons yields; all parts
  // are then null.
  explicit ItemButtonParts(engine::GameObject* root) {
    highlight = Child(root, 0);
    engine::GameObject* background = Child(Child(Child(root, 1), 0), 0);
    iconBackground = background ? background->GetComponent<engine::Image>() : nullptr;
    item = Child(root, 2);
    lock = Child(item, 1);
    worn = Child(item, 2);
  }
};

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Called before a flag is set, so at most one item of the group is armed for the take-off tap.
void ClearFirstTaps(const CharSelect::ItemGroup& items) {
  for (const auto& item : items)
    if (item && item->Item) item->Item->FirstTap = false;
}

// In a single group everything competes, whatever its type. Otherwise only equal types do: tapping
// a Female_Accessories_Hats item affects other hats but leaves Female_Accessories_Glasses alone.
bool Competes(const AcessoryItem& item, const AcessoryItem& tapped, bool single) {
  return single || (item.Item && tapped.Item && item.Item->ItemType == tapped.Item->ItemType);
}

}  // namespace

void CharSelect::LoadItemshair() { LoadGroup(&AcessoryManager::Hair, true, "HAIR STYLE"); }
void CharSelect::LoadItemsOutfitTop() { LoadGroup(&AcessoryManager::OutfitTop, true, "OUTFIT TOP"); }
void CharSelect::LoadItemsOutfitBottom() {
  LoadGroup(&AcessoryManager::OutfitBottom, true, "OUTFIT BOTTOM");
}
void CharSelect::LoadItemsShoes() { LoadGroup(&AcessoryManager::Shoes, true, "SHOES"); }
// The one group opened with single set to false, so accessories of different types can be worn
// together.
void CharSelect::LoadItemsAccessories() {
  LoadGroup(&AcessoryManager::Accessories, false, "ACCESSORIES");
}

// Without a manager for the selected character no buttons are made, yet the panels, the step count
// and the heading still change.
void CharSelect::LoadGroup(ItemGroup AcessoryManager::*group, bool single, const char* heading) {
  if (AcessoryManager* manager = ManagerOf(CurrentSelectedCharacterID)) {
    CurrentAccessoryManager = manager;
    GenerateItemButtons(manager->*group, single);
  }
  engine::SetActive(AccessoryTypePanel, false);
  engine::SetActive(AccessorySelectPanel, true);
  CurrentStepNum += 1;
  engine::SetText(AcessoryTypeHeadingText, heading);
}

void CharSelect::GenerateItemButtons(const ItemGroup& ItemsArray, bool Singleqeuipabl) {
  // Sized to the full group before any skip, so indices line up: with four items of which item 2
  // is empty, slot 2 stays empty and the last button still sits in slot 3. This only drops old
  // references; destroying earlier buttons is the job of ClearItems, which has to come first.
  TempAcessoryItemsButtons.assign(ItemsArray.size(), {});
  if (!AccessoryButton.build || !ItemsContainer) return;
  for (std::size_t i = 0; i < ItemsArray.size(); ++i) {
    AcessoryItem* item = ItemsArray[i].Get();
    if (!item || !item->Item) continue;
    // Comes before the lock and worn marks are set, since those read the item's flags at the end
    // of this pass.
    item->Initialize();
    engine::GameObject& button = engine::World::Get().Instantiate(AccessoryButton, &ItemsContainer->transform());
    TempAcessoryItemsButtons[i] = &button;
    ItemButtonParts parts(&button);
    const CustomizationItem& data = *item->Item;
    // Named after the item, so scripts and tests can press it by name.
    button.SetName(data.ItemName + "Slot");
    if (parts.item) parts.item->SetName("Item" + data.ItemName);
    if (engine::GameObject* name = Child(parts.item, 0))
      if (auto* label = name->GetComponent<engine::Text>()) label->text = data.ItemDisplayName;
    if (parts.iconBackground) {
      // The item's own colour also serves as the fallback for an empty palette, which would leave
      // nothing to index.
      if (data.UseThisColor || IconBGcolors.empty())
        parts.iconBackground->color = data.Icon_BG_Color;
      else
        parts.iconBackground->color =
            IconBGcolors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(IconBGcolors.size())))];
    }
    if (auto* icon = parts.item ? parts.item->GetComponent<engine::Image>() : nullptr) icon->sprite = data.ItemIcon;
    if (auto* click = parts.item ? parts.item->GetComponent<engine::Button>() : nullptr) {
      click->onClick.RemoveAllListeners();
      // Binds the item's index in the group, not a count of the buttons made, so skipped entries
      // do not shift later ones.
      click->onClick.AddListener(this, &CharSelect::SelectItem, static_cast<int>(i), ItemsArray, Singleqeuipabl);
    }
    Show(parts.lock, !data.Is_Purchased);
    // Needs both flags, so an item marked as worn but not bought shows its lock without the worn
    // mark.
    Show(parts.worn, data.Is_Purchased && data.Is_Equipped);
  }
}

// Clears marks and equipped states of the competitors, the tapped item among them. It does not
// touch model visibility, which SelectItem has already dealt with when it previewed the item.
void CharSelect::TakeOffCompeting(const ItemGroup& items, bool single, const AcessoryItem& tapped) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    AcessoryItem* item = items[i].Get();
    if (!item || !Competes(*item, tapped, single)) continue;
    Show(ItemButtonParts(engine::ObjectAt(TempAcessoryItemsButtons, static_cast<int>(i))).worn, false);
    item->SetEquippedState(false);
  }
}

// Covers both directions of a tap on an owned item. A missing button only skips the mark; a
// missing item stops the whole change.
void CharSelect::Wear(int index, const ItemGroup& items, bool on) {
  AcessoryItem* item = engine::ObjectAt(items, index);
  if (!item) return;
  Show(ItemButtonParts(engine::ObjectAt(TempAcessoryItemsButtons, index)).worn, on);
  item->SetEquippedState(on);
  item->gameObject().SetActive(on);
}

// Moves the highlight, previews the model, then acts by ownership. For an owned item that can be
// taken off: not worn means wear it and set FirstTap; worn with FirstTap set means take it off;
// worn with FirstTap clear means only set FirstTap.
void CharSelect::SelectItem(int index, const ItemGroup& ItemsArray, bool SingleEquipable) {
  AcessoryItem* tapped = engine::ObjectAt(ItemsArray, index);
  if (!tapped || !tapped->Item) return;
  for (const auto& button : TempAcessoryItemsButtons) Show(ItemButtonParts(button.Get()).highlight, false);
  Show(ItemButtonParts(engine::ObjectAt(TempAcessoryItemsButtons, index)).highlight, true);
  // Hides competing models so the preview does not overlap what is worn. Equipped states are not
  // changed here, which is why looking at a locked item does not take anything off.
  for (const auto& item : ItemsArray)
    if (item && Competes(*item, *tapped, SingleEquipable)) item->gameObject().SetActive(false);
  tapped->gameObject().SetActive(true);
  CustomizationItem& data = *tapped->Item;
  if (data.Is_Purchased) {
    HidePurchase();
    if (!data.Is_Equipped) {
      // The flag is set again right after the clearing, so the next tap on this same item counts
      // as the second one.
      ClearFirstTaps(ItemsArray);
      data.FirstTap = true;
      // Has to precede Wear: it also clears the tapped item's state and mark, which Wear then
      // sets.
      TakeOffCompeting(ItemsArray, SingleEquipable, *tapped);
      Wear(index, ItemsArray, true);
    } else if (data.CanBeUnEquipped && data.FirstTap) {
      // Second tap. Wear with false also hides the model, undoing the preview made above.
      ClearFirstTaps(ItemsArray);
      TakeOffCompeting(ItemsArray, SingleEquipable, *tapped);
      Wear(index, ItemsArray, false);
    } else {
      // Reached by an item that was already worn when the group was opened, or by one that cannot
      // be taken off. The first tap merely selects it, so nobody loses an item by touching it
      // once.
      ClearFirstTaps(ItemsArray);
      data.FirstTap = true;
    }
  } else {
    // Looking at a locked item disarms the others, so returning to a worn one takes two taps again
    // to remove it.
    ClearFirstTaps(ItemsArray);
    engine::SetActive(LockImage, true);
    Show(ItemButtonParts(engine::ObjectAt(TempAcessoryItemsButtons, index)).lock, true);
    if (BuyButton) BuyButton->gameObject().SetActive(true);
    engine::SetActive(BuyPriceBox, true);
    if (BuyButton) {
      // Earlier offers, including one from the hoverboard panel, would otherwise be charged by the
      // same press.
      BuyButton->onClick.RemoveAllListeners();
      BuyButton->onClick.AddListener(this, &CharSelect::BuyItem, index, ItemsArray, SingleEquipable);
    }
    ShowPriceOf(data.ItemPrice);
  }
  if (tapped->CameraPosition) PlaceCamera(*tapped->CameraPosition, tapped->ZoomFactor);
  UpdateCoins();
}

// Pays first and unlocks only on success. Afterwards the item is worn at once, without a further
// tap, and the offer disappears so the button cannot be pressed again for it.
void CharSelect::BuyItem(int ButtonIndex, const ItemGroup& Items, bool SingleEquipable) {
  AcessoryItem* item = engine::ObjectAt(Items, ButtonIndex);
  if (!item || !item->Item) return;
  CustomizationItem& data = *item->Item;
  if (!Wallet::TryPay(Currency::Duzivari, data.ItemPrice)) {
    engine::SetActive(NotenoughCashPanel, true);
    engine::Log::Info("Not enough cash");
  } else {
    GuardedAds::Analytic("Bought " + data.ItemDisplayName);
    engine::SetActive(BuyPriceBox, false);
    if (BuyButton) BuyButton->gameObject().SetActive(false);
    item->SetPuchasedState(true);
    // Treats the purchase as the first tap, so the next tap on the item takes it off.
    if (data.CanBeUnEquipped) data.FirstTap = true;
    // Runs before the worn mark and equipped state are set below, because the bought item competes
    // with itself and would be cleared again.
    TakeOffCompeting(Items, SingleEquipable, *item);
    ItemButtonParts parts(engine::ObjectAt(TempAcessoryItemsButtons, ButtonIndex));
    Show(parts.worn, true);
    engine::SetActive(LockImage, false);
    Show(parts.lock, false);
    item->SetEquippedState(true);
    item->gameObject().SetActive(true);
  }
  UpdateCoins();
}

// Leaves neither item buttons nor board models behind, so it suits a change to either kind of
// panel. Code that shows a board must call it beforehand.
void CharSelect::ClearItems() {
  for (const auto& button : TempAcessoryItemsButtons)
    if (button) engine::World::Get().Destroy(*button);
  TempAcessoryItemsButtons.clear();
  for (const HoverboardData& board : Hoverboards) engine::SetActive(board.Hoverboard, false);
  if (FOW) FOW->SetEnabled(false);
}

}  // namespace game
