// The puzzle's coins are the zoo's cash ("Duzivari" in the preference store).
// Collecting saturates instead of wrapping; spending happens only when the
// balance covers the price.
#pragma once

namespace game::puzzle {

int CoinsBalance();
// Adds `amount` (not below 0), stopping at the largest int.
void CollectCoins(int amount);
// Pays `price` when the balance covers it; false (and nothing paid) otherwise.
bool TrySpendCoins(int price);

}  // namespace game::puzzle
