/*
 * Keeps the skin catalogue in code and the player's choices in preferences. BuyOrSelect records
 * ownership and the selected id there, and Selected turns the stored id back into a product, with
 * fallbacks that make it return one whatever was saved.
 */
#include "game/puzzle/skin_store.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/puzzle/puzzle_coins.h"

namespace game::puzzle {

namespace {

std::string_view SelectedKey(int type) {
  return type == 0 ? keys::kCarSkinID : keys::kEnvironmentSkinID;
}
}  // namespace

// Built once and never changed, so pointers and references into it stay valid. The ids are written
// to preferences: changing one cuts players off from what they own or selected.
const std::vector<SkinProduct>& SkinProducts() {
  static const std::vector<SkinProduct> products{
      {0, 0, ProductKind::Skin, "Farm", 0, {1, 1, 1, 1}},
      {1, 0, ProductKind::Skin, "Candy", 150, {1.0f, 0.75f, 0.95f, 1}},
      {2, 0, ProductKind::Skin, "Frost", 300, {0.7f, 0.9f, 1.1f, 1}},
      {10, 1, ProductKind::Skin, "Meadow", 0, {1, 1, 1, 1}},
      {11, 1, ProductKind::Skin, "Desert", 200, {1.25f, 1.0f, 0.6f, 1}},
  };
  return products;
}

const SkinProduct* FindProduct(int id) {
  for (const SkinProduct& p : SkinProducts())
    if (p.id == id) return &p;
  return nullptr;
}

const SkinProduct& PuzzleSkinStore::Selected(int type) const {
  const int id = Store().GetInt(SelectedKey(type), type == 0 ? 0 : 10);
  const SkinProduct* p = FindProduct(id);
  // A saved id counts only if its type matches: with 11 saved for type 0, the loop below returns
  // Farm.
  if (p && p->type == type) return *p;
  for (const SkinProduct& first : SkinProducts())
    if (first.type == type) return first;
  return SkinProducts().front();
}

bool PuzzleSkinStore::Owns(const SkinProduct& product) const {
  // Free products count as owned without any stored flag.
  return product.price == 0 || Store().GetInt(keys::PuzzleSkinOwned(product.id)) == 1;
}

bool PuzzleSkinStore::BuyOrSelect(int productId) {
  const SkinProduct* product = FindProduct(productId);
  if (!product) return false;
  // An owned product skips payment. Otherwise the coins must be spent before ownership is stored,
  // so a refused payment leaves the earlier selection in place.
  if (!Owns(*product)) {
    if (!TrySpendCoins(product->price)) {
      engine::Log::Info("skin store: " + product->name + " costs " +
                        std::to_string(product->price) + ", the balance is " +
                        std::to_string(CoinsBalance()));
      return false;
    }
    Store().SetInt(keys::PuzzleSkinOwned(product->id), 1);
    engine::Log::Info("skin store: bought " + product->name);
  }
  Store().SetInt(SelectedKey(product->type), product->id);
  // Raised after the selection is stored, so a listener that calls Selected sees the new product.
  // Choosing the current skin again raises it too.
  productSelected.Invoke(*product);
  return true;
}

}  // namespace game::puzzle
