#include "game/puzzle/puzzle_coins.h"

#include <limits>

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"

namespace game::puzzle {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

int CoinsBalance() { return Store().GetInt(keys::kDuzivari); }

void CollectCoins(int amount) {
  if (amount <= 0) return;
  const long long sum = static_cast<long long>(CoinsBalance()) + amount;
  const long long max = std::numeric_limits<int>::max();
  Store().SetInt(keys::kDuzivari, static_cast<int>(sum > max ? max : sum));
}

bool TrySpendCoins(int price) {
  if (price < 0) return false;
  const int balance = CoinsBalance();
  if (balance < price) return false;
  Store().SetInt(keys::kDuzivari, balance - price);
  return true;
}

}  // namespace game::puzzle
