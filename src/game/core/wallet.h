// Wallet: every balance the game spends from, and the one place a price is
// tested and paid. Cash ("Duzivari"), gems ("Vezozur") and the legacy cash
// ("Cash") live in the preference store; CachedBalance is a manager's copy of
// one. Covers tests a price and runs the caller's low-funds reaction when the
// balance is short; Add changes a balance (negative to pay) and fires Changed.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/scene_event.h"

namespace game {

enum class Currency { Duzivari, Vezozur, LegacyCash };

// What a purchase does when the balance is short (open the low-economy panel).
using LowFunds = std::function<void()>;

class Wallet {
 public:
  static int Balance(Currency currency);
  // True when the stored balance is at least `price`, compared unrounded (a
  // price of 500.9 needs 501); otherwise runs `onShort` and returns false.
  static bool Covers(Currency currency, double price, const LowFunds& onShort = {});
  // Stored balance + amount; no lower bound, so callers test first. Stops at
  // the ends of int instead of wrapping. Then Changed fires.
  static void Add(Currency currency, int amount);
  // Takes `price` truncated toward zero (500.9 costs 500).
  static void Pay(Currency currency, double price);
  // Covers, then Pay: for purchases that pay before anything else happens.
  static bool TryPay(Currency currency, double price, const LowFunds& onShort = {});
  // After every change of a stored balance, with the currency: labels listen.
  static engine::SceneEvent<Currency>& Changed();
  static std::string_view Key(Currency currency);
};

// A manager's copy of one stored balance: read at start, moved by income
// without touching the store, and written back when the manager says so.
class CachedBalance {
 public:
  explicit CachedBalance(Currency currency) : currency_(currency) {}
  int Value() const { return value_; }
  // Copy := stored balance.
  void Refresh();
  // The copy only: the store and the labels are left as they are.
  void Add(int amount);
  // Stored balance := copy, then Wallet::Changed fires.
  void Commit();

 private:
  Currency currency_;
  int value_ = 0;
};

}  // namespace game
