/*
 * Keeps each balance as an int in the preference store and announces each write through Changed,
 * after the new value is stored. Paying is adding a negative amount: TryPay asks Covers, then Pay
 * passes the truncated price on to Add. CachedBalance collects income in its own copy; Commit
 * stores that whole copy, not the difference, so Refresh has to come first.
 */
#include "game/core/wallet.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

namespace {

// The sum is made in long long because int overflow is undefined: the largest int plus 1 is
// computed exactly, then clamped back to the largest int.
int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}

}  // namespace

std::string_view Wallet::Key(Currency currency) {
  switch (currency) {
    case Currency::Duzivari: return keys::kDuzivari;
    case Currency::Vezozur: return keys::kVezozur;
    case Currency::LegacyCash: return keys::kCash;
  }
  return keys::kDuzivari;
}

int Wallet::Balance(Currency currency) { return Store().GetInt(Key(currency)); }

bool Wallet::Covers(Currency currency, double price, const LowFunds& onShort) {
  if (static_cast<double>(Balance(currency)) >= price) return true;
  if (onShort) onShort();
  return false;
}

void Wallet::Add(Currency currency, int amount) {
  Store().SetInt(Key(currency), SaturatingAdd(Balance(currency), amount));
  Changed().Invoke(currency);
}

void Wallet::Pay(Currency currency, double price) {
  // A negative price becomes 0, so paying can't raise the balance, and the upper bound keeps the
  // cast to int in range.
  const double clamped = std::clamp(price, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
  Add(currency, -static_cast<int>(clamped));
}

bool Wallet::TryPay(Currency currency, double price, const LowFunds& onShort) {
  if (!Covers(currency, price, onShort)) return false;
  Pay(currency, price);
  return true;
}

engine::SceneEvent<Currency>& Wallet::Changed() {
  static engine::SceneEvent<Currency> changed;
  return changed;
}

void CachedBalance::Refresh() { value_ = Wallet::Balance(currency_); }

void CachedBalance::Add(int amount) { value_ = SaturatingAdd(value_, amount); }

void CachedBalance::Commit() {
  Store().SetInt(Wallet::Key(currency_), value_);
  Wallet::Changed().Invoke(currency_);
}

}  // namespace game
