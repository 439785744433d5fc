// The two older stores the game still carries beside the preference store.
// DataManager keeps coins, character, weapon and level unlocks in the legacy
// save file (legacy_save_file.h) and survives scene loads; SaveManager keeps
// the legacy cash under the preference "Cash" and sells one character for it.
// The zoo economy uses neither.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/instance.h"
#include "game/core/legacy_save_data.h"
#include "game/core/wallet.h"

namespace game {

// A text label these stores write into. The engine has no text widget yet;
// scenes pass a setter that holds a Ref to their label.
using TextLabel = std::function<void(const std::string&)>;

class DataManager : public engine::Component, public LookupInstance<DataManager> {
 public:
  GameData Data;

  // A second DataManager removes its own object; the first loads the file, or
  // writes the default record when there is none (or it was unreadable).
  void Awake() override;

  // Adds to the coins (saturating), shows "X<coins>" on the label if given, saves.
  void SetCoins(int coins, const TextLabel& label = {});
  int GetCoins() const { return Data.m_PlayerData.PlayerCoins; }
  // Saves, then reads the record back; a failed save or read keeps memory as is.
  void SaveAndLoad();
  bool Save();
  bool Load();

  // Out-of-range indices read as locked / no scene and change nothing.
  bool LevelIsUnlock(int Episodeindex, int Levelindex) const;
  std::string CurrentLevelScene() const;
  // In memory only; does nothing on an episode's last level.
  void UnlockNextLevel();
  void UnlockAllLevels(int episode);
  void UnlockAllWeapons();
};

class SaveManager : public engine::Component, public LookupInstance<SaveManager> {
 public:
  std::vector<TextLabel> Cashtxt;

  // The legacy balance under "Cash".
  int Cash() const;
  // Adds `value` to the balance (the legacy setter adds rather than assigns).
  void Cash(int value);

  void Awake() override;
  void Init() { RefreshLabels(); }
  void AddCash(int cash) { Cash(cash); }
  bool HaveCash(int cost) const { return Wallet::Covers(Currency::LegacyCash, cost); }
  // Only reports; nothing is stored.
  void AddDuzivari(int amount);

 private:
  void OnBalanceChanged(Currency currency);
  void RefreshLabels();
};

}  // namespace game
