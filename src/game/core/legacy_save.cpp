/*
 * Keeps a file-backed progress record in memory and, separately, shows a wallet balance on labels.
 * The record is loaded or created on waking; most changes then edit it in memory and write it out
 * whole, reading it back only after a successful write. The cash side stores nothing itself: it
 * passes amounts to the wallet and redraws when the wallet reports a change.
 */
#include "game/core/legacy_save.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/legacy_save_file.h"
#include "game/core/pref_keys.h"
#include "game/core/wallet.h"

namespace game {

namespace {

// Balances stop at the ends of int instead of wrapping to the other sign.
int SaturatingAdd(int a, int b) {
  // The sum is formed in a wider type, because int overflow is undefined: 2147483647 plus 5 is
  // held at 2147483647.
  long long sum = static_cast<long long>(a) + b;
  sum = std::min<long long>(std::max<long long>(sum, std::numeric_limits<int>::min()),
                            std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}

// The wide index lets a caller test one past the current level without overflow, and negatives are
// rejected before the unsigned cast could make them huge.
template <class T>
bool InRange(const std::vector<T>& items, long long index) {
  return index >= 0 && static_cast<unsigned long long>(index) < items.size();
}

}  // namespace

void DataManager::Awake() {
  // An earlier Instance() lookup may already have put this very object in the slot, so a filled
  // slot alone does not make it a duplicate. A real duplicate leaves before touching the file.
  if (HasInstance() && Instance() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ClaimInstance(this);
  gameObject().world().DontDestroyOnLoad(gameObject());
  if (LegacySaveExists()) {
    if (auto loaded = LoadLegacySave()) {
      Data = std::move(*loaded);
      engine::Log::Info("Load From file");
      return;
    }
    // Checking again tells two failures apart: a file still present must not be overwritten, while
    // one that is gone lets the code below write a fresh default record.
    if (LegacySaveExists()) {
      // It could not be moved aside: keep it rather than write over it.
      Data = DefaultGameData();
      engine::Log::Error("legacy save: starting from the default record without saving it");
      return;
    }
  }
  Data = DefaultGameData();
  Save();
  engine::Log::Info("Default");
}

void DataManager::SetCoins(int coins, const TextLabel& label) {
  // A negative amount subtracts. The label is then set from memory, before the save and whatever
  // its outcome.
  Data.m_PlayerData.PlayerCoins = SaturatingAdd(Data.m_PlayerData.PlayerCoins, coins);
  if (label) label("X" + std::to_string(Data.m_PlayerData.PlayerCoins));
  SaveAndLoad();
}

void DataManager::SaveAndLoad() {
  // Reading back after a failed save would bring the old file's values back.
  if (Save()) Load();
}

bool DataManager::Save() { return SaveLegacySave(Data); }

bool DataManager::Load() {
  // Reading into a separate value means a failed load leaves Data untouched.
  auto loaded = LoadLegacySave();
  if (!loaded) return false;
  Data = std::move(*loaded);
  return true;
}

bool DataManager::LevelIsUnlock(int Episodeindex, int Levelindex) const {
  if (!InRange(Data.m_EpisodeData, Episodeindex)) return false;
  const auto& levels = Data.m_EpisodeData[static_cast<std::size_t>(Episodeindex)].m_LevelData;
  // The range test must come first, as it guards the indexing. Only the level's own flag decides;
  // the episode's is not consulted.
  return InRange(levels, Levelindex) && levels[static_cast<std::size_t>(Levelindex)].Unlock;
}

std::string DataManager::CurrentLevelScene() const {
  if (InRange(Data.m_EpisodeData, Data.CurrentEpisode)) {
    const auto& levels = Data.m_EpisodeData[static_cast<std::size_t>(Data.CurrentEpisode)].m_LevelData;
    if (InRange(levels, Data.CurrentLevel))
      return levels[static_cast<std::size_t>(Data.CurrentLevel)].LevelSceneName;
  }
  engine::Log::Warning("legacy save: no level " + std::to_string(Data.CurrentLevel) + " in episode " +
                       std::to_string(Data.CurrentEpisode));
  return {};
}

void DataManager::UnlockNextLevel() {
  if (InRange(Data.m_EpisodeData, Data.CurrentEpisode)) {
    auto& levels = Data.m_EpisodeData[static_cast<std::size_t>(Data.CurrentEpisode)].m_LevelData;
    // Widened before adding, so the largest int cannot overflow; on level 9 of ten the next is 10,
    // which is out of range.
    const long long next = static_cast<long long>(Data.CurrentLevel) + 1;
    if (InRange(levels, next)) {
      // The change reaches the file with the next save, such as the one in SetCoins, which writes
      // the whole record.
      levels[static_cast<std::size_t>(next)].Unlock = true;
      return;
    }
  }
  engine::Log::Warning("legacy save: no level after level " + std::to_string(Data.CurrentLevel) +
                       " of episode " + std::to_string(Data.CurrentEpisode));
}

void DataManager::UnlockAllLevels(int episode) {
  if (!InRange(Data.m_EpisodeData, episode)) {
    engine::Log::Warning("legacy save: no episode " + std::to_string(episode));
    return;
  }
  for (LevelData& level : Data.m_EpisodeData[static_cast<std::size_t>(episode)].m_LevelData)
    level.Unlock = true;
  // Runs after the loop because a reload replaces Data, which would invalidate references into its
  // vectors.
  SaveAndLoad();
}

void DataManager::UnlockAllWeapons() {
  for (WeaponCategoriesData& category : Data.m_WeaponData.m_Weapons) {
    for (WeaponSelectionData& weapon : category.Weapon) weapon.unlock = true;
  }
  SaveAndLoad();
}

int SaveManager::Cash() const { return Wallet::Balance(Currency::LegacyCash); }

// The labels follow through the wallet's Changed event.
void SaveManager::Cash(int value) { Wallet::Add(Currency::LegacyCash, value); }

void SaveManager::Awake() {
  ClaimInstance(this);
  // Subscribing covers later changes only, so the labels also need the direct refresh that follows
  // to show the starting balance.
  Wallet::Changed().AddListener(this, &SaveManager::OnBalanceChanged);
  RefreshLabels();
}

void SaveManager::OnBalanceChanged(Currency currency) {
  if (currency == Currency::LegacyCash) RefreshLabels();
}

void SaveManager::AddDuzivari(int amount) {
  engine::Log::Info("Saving fre duzivari + " + std::to_string(amount));
}

void SaveManager::RefreshLabels() {
  if (Cashtxt.empty()) return;
  const std::string text = "$" + std::to_string(Cash());
  for (const TextLabel& label : Cashtxt) {
    // Calling an empty std::function throws, so unset labels are passed over.
    if (label) label(text);
  }
}

}  // namespace game
