// The wallet: prices are compared unrounded and paid truncated, the low-funds
// reaction runs only when short, every change is announced, and a cached copy
// moves without touching the store until it is committed.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/core/wallet.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using WalletTest = testing_support::GameTest;

// Checks paying, adding and caching for the wallet's currencies against the preference store. A
// table covers the edges of a price with a fraction, and separate tests cover the stored keys, the
// limits of a balance and the change event. A cached balance works on its own number and reaches
// the store, and the listeners, only at its commit.
struct PriceCase {
  Currency currency;
  int balance;
  double price;
  bool affordable;
  int after;  // once paid, when affordable
};

class WalletPrice : public WalletTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(WalletPrice, ComparesUnroundedAndPaysTruncated) {
  const PriceCase& c = GetParam();
  prefs.SetInt(Wallet::Key(c.currency), c.balance);
  int reactions = 0;
  EXPECT_EQ(Wallet::TryPay(c.currency, c.price, [&] { ++reactions; }), c.affordable);
  EXPECT_EQ(reactions, c.affordable ? 0 : 1);
  // A refused payment must leave the balance untouched.
  EXPECT_EQ(Wallet::Balance(c.currency), c.affordable ? c.after : c.balance);
}

// A price of 500.9 takes 500 but needs 501: 600 leaves 100, 501 leaves 1, and 500 is refused. A
// balance equal to a whole price is enough, but a balance of -5 does not cover even a price of 0.
INSTANTIATE_TEST_SUITE_P(
    Prices, WalletPrice,
    ::testing::Values(PriceCase{Currency::Duzivari, 600, 500.9, true, 100},
                      PriceCase{Currency::Duzivari, 500, 500.9, false, 0},
                      PriceCase{Currency::Duzivari, 501, 500.9, true, 1},
                      PriceCase{Currency::Vezozur, 20, 20, true, 0},
                      PriceCase{Currency::Vezozur, 19, 20, false, 0},
                      PriceCase{Currency::LegacyCash, 150, 100, true, 50},
                      PriceCase{Currency::Duzivari, -5, 0, false, 0}));

TEST_F(WalletTest, EachCurrencyIsItsOwnStoredKey) {
  Wallet::Add(Currency::Duzivari, 10);
  Wallet::Add(Currency::Vezozur, 20);
  Wallet::Add(Currency::LegacyCash, 30);
  // Literal names, so that renaming a key constant's text fails here.
  EXPECT_EQ(prefs.GetInt("Duzivari"), 10);
  EXPECT_EQ(prefs.GetInt("Vezozur"), 20);
  EXPECT_EQ(prefs.GetInt("Cash"), 30);
}

TEST_F(WalletTest, BalancesGoBelowZeroButStopAtTheEndsOfInt) {
  Wallet::Add(Currency::Duzivari, -40);
  EXPECT_EQ(Wallet::Balance(Currency::Duzivari), -40);
  prefs.SetInt("Vezozur", std::numeric_limits<int>::max() - 1);
  // One below the maximum plus 5 stops at the maximum instead of wrapping to a negative balance.
  Wallet::Add(Currency::Vezozur, 5);
  EXPECT_EQ(Wallet::Balance(Currency::Vezozur), std::numeric_limits<int>::max());
}

TEST_F(WalletTest, EveryStoredChangeIsAnnouncedWithItsCurrency) {
  std::vector<Currency> changes;
  int owner = 0;
  Wallet::Changed().AddListener(&owner, [&](Currency c) { changes.push_back(c); });
  Wallet::Add(Currency::Vezozur, 1);
  Wallet::Pay(Currency::Duzivari, 3);
  Wallet::Covers(Currency::LegacyCash, 1000);  // a test alone changes nothing
  CachedBalance cache(Currency::LegacyCash);
  cache.Add(5);
  cache.Commit();
  // The listener refers to local variables, so it must be gone before the test returns.
  Wallet::Changed().RemoveListener(&owner);
  // LegacyCash appears once: the cached Add is silent and only Commit announces.
  EXPECT_EQ(changes, (std::vector<Currency>{Currency::Vezozur, Currency::Duzivari, Currency::LegacyCash}));
}

TEST_F(WalletTest, ACachedBalanceMovesAloneUntilCommitted) {
  prefs.SetInt("Duzivari", 100);
  CachedBalance cache(Currency::Duzivari);
  cache.Refresh();
  prefs.SetInt("Duzivari", 40);  // spent elsewhere since
  cache.Add(25);
  EXPECT_EQ(cache.Value(), 125);
  EXPECT_EQ(prefs.GetInt("Duzivari"), 40);
  // Commit writes the whole cached value, 100 + 25 = 125, over the 40 in the store; it does not
  // add 25 to the 40.
  cache.Commit();
  EXPECT_EQ(prefs.GetInt("Duzivari"), 125);
}

}  // namespace
}  // namespace game
