/*
 * Forwards the puzzle's coin operations to the wallet, ignoring gains of zero or less and refusing
 * negative prices.
 */
#include "game/puzzle/puzzle_coins.h"

#include "game/core/wallet.h"

namespace game::puzzle {

int CoinsBalance() { return Wallet::Balance(Currency::Duzivari); }

void CollectCoins(int amount) {
  if (amount > 0) Wallet::Add(Currency::Duzivari, amount);
}

bool TrySpendCoins(int price) { return price >= 0 && Wallet::TryPay(Currency::Duzivari, price); }

}  // namespace game::puzzle
