// DataManager as a scene sees it: the first one on a fresh device writes the
// default file, later ones load it; coins and unlocks reach the file; bad
// indices and failed writes lose nothing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/legacy_save.h"
#include "game/core/legacy_save_file.h"
#include "legacy_save_fixture.h"

namespace game {
namespace {

// Drives the manager through its component life cycle and compares the record in memory with what
// a separate read of the file returns. Creation either loads the file or writes a default one, so
// each test starts from a known record. Some changes reach the disk at once and others stay in
// memory, and the tests tell the two apart by checking both sides. Log texts show which path was
// taken.
class DataManagerTest : public test::LegacySaveTest {
 protected:
  DataManager& Spawn() { return *Create("DataManager").AddComponent<DataManager>(); }
  // A missing or unreadable file yields an empty record, which differs from the default one, so
  // comparisons fail instead of passing by accident.
  static GameData OnDisk() { return LoadLegacySave().value_or(GameData{}); }
};

TEST_F(DataManagerTest, FreshDeviceWritesTheDefaultThenLaterRunsLoadIt) {
  DataManager& first = Spawn();
  EXPECT_TRUE(log.Contains("Default"));
  EXPECT_EQ(first.Data, DefaultGameData());
  EXPECT_EQ(OnDisk(), DefaultGameData());

  GameData changed = DefaultGameData();
  changed.m_PlayerData.PlayerCoins = 77;
  ASSERT_TRUE(SaveLegacySave(changed));
  // The first manager has to go before the next is spawned, since a second one beside it would
  // destroy its own object.
  world.DestroyImmediate(first.gameObject());
  // Clearing drops the first manager's "Default" message, which would otherwise break the check
  // that the second run only loads.
  log.Clear();
  DataManager& next = Spawn();
  EXPECT_TRUE(log.Contains("Load From file"));
  EXPECT_FALSE(log.Contains("Default"));
  EXPECT_EQ(next.Data, changed);
}

TEST_F(DataManagerTest, SetCoinsShowsAndSavesTheTotal) {
  DataManager& manager = Spawn();
  std::string label;
  const TextLabel show = [&](const std::string& text) { label = text; };
  manager.SetCoins(5, show);
  manager.SetCoins(5, show);
  EXPECT_EQ(label, "X10");
  EXPECT_EQ(manager.GetCoins(), 10);
  EXPECT_EQ(OnDisk().m_PlayerData.PlayerCoins, 10);
  // The label is optional, and a negative amount subtracts: 10 - 3 leaves 7.
  manager.SetCoins(-3);
  EXPECT_EQ(OnDisk().m_PlayerData.PlayerCoins, 7);
}

TEST_F(DataManagerTest, CoinsStopAtTheEndsOfInt) {
  DataManager& manager = Spawn();
  manager.SetCoins(std::numeric_limits<int>::max());
  manager.SetCoins(1);
  EXPECT_EQ(manager.GetCoins(), std::numeric_limits<int>::max());
  // The maximum plus the minimum is just -1, so a second subtraction is needed to pass the lower
  // end and hit the clamp.
  manager.SetCoins(std::numeric_limits<int>::min());
  manager.SetCoins(std::numeric_limits<int>::min());
  EXPECT_EQ(manager.GetCoins(), std::numeric_limits<int>::min());
}

TEST_F(DataManagerTest, SecondManagerRemovesItsOwnObjectAndTheFirstSurvivesSceneLoads) {
  DataManager& first = Spawn();
  // The weak reference turns false once the object is destroyed, so it can be tested safely
  // afterwards.
  engine::Ref<engine::GameObject> second = &Create("Another");
  second->AddComponent<DataManager>();
  world.Scenes().Register("Next", [](engine::Scene&) {});
  world.Scenes().LoadScene("Next");
  RunFrames(2);
  EXPECT_FALSE(second) << "the duplicate destroys its own object";
  EXPECT_EQ(DataManager::Instance(), &first);
  EXPECT_EQ(log.Count("Default"), 1);
}

TEST_F(DataManagerTest, UnreadableFileIsKeptAsideAndTheDefaultWritten) {
  WriteBytes({0x00, 0x01, 0x02});
  DataManager& manager = Spawn();
  EXPECT_EQ(manager.Data, DefaultGameData());
  EXPECT_TRUE(log.Contains("Default"));
  EXPECT_TRUE(log.Contains(SaveFile().string()));
  EXPECT_EQ(OnDisk(), DefaultGameData());
  ASSERT_EQ(OtherFiles().size(), 1u);
  // The odd bytes survive unchanged in the one extra file, while the save path now holds the
  // default record.
  EXPECT_EQ(ReadBytes(OtherFiles()[0]), (std::vector<std::uint8_t>{0x00, 0x01, 0x02}));
}

TEST_F(DataManagerTest, LevelQueriesOnTheDefaultRecord) {
  DataManager& manager = Spawn();
  struct Case {
    int episode, level;
    bool unlocked;
  };
  // The default record has one episode of ten levels with only the first unlocked; indices outside
  // that range, negative ones included, count as locked.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, false}, Case{0, 9, false}, Case{0, 10, false},
                        Case{0, -1, false}, Case{1, 0, false}, Case{-1, 0, false}}) {
    EXPECT_EQ(manager.LevelIsUnlock(c.episode, c.level), c.unlocked) << c.episode << "/" << c.level;
  }
  EXPECT_EQ(manager.CurrentLevelScene(), "Level1");
  manager.Data.CurrentLevel = 10;
  // Index 10 is one past the last level, and the answer is an empty name.
  EXPECT_EQ(manager.CurrentLevelScene(), "");
}

TEST_F(DataManagerTest, UnlockNextLevelStaysInMemoryAndStopsAtTheLastLevel) {
  DataManager& manager = Spawn();
  manager.Data.CurrentLevel = 3;
  manager.UnlockNextLevel();
  EXPECT_TRUE(manager.LevelIsUnlock(0, 4));
  // Memory has level 4 unlocked while the file still has it locked: this call does not save.
  EXPECT_FALSE(OnDisk().m_EpisodeData[0].m_LevelData[4].Unlock);

  // Index 9 is the last level, so nothing may change in the whole record and the call only logs.
  manager.Data.CurrentLevel = 9;
  const GameData before = manager.Data;
  manager.UnlockNextLevel();
  EXPECT_EQ(manager.Data, before);
  EXPECT_TRUE(log.Contains("no level after level 9"));
}

TEST_F(DataManagerTest, UnlockAllLevelsAndWeaponsAreSaved) {
  DataManager& manager = Spawn();
  manager.UnlockAllLevels(0);
  manager.UnlockAllWeapons();
  const GameData saved = OnDisk();
  for (const LevelData& level : saved.m_EpisodeData[0].m_LevelData)
    EXPECT_TRUE(level.Unlock) << level.LevelSceneName;
  for (const auto& category : saved.m_WeaponData.m_Weapons) {
    for (const auto& weapon : category.Weapon) EXPECT_TRUE(weapon.unlock);
  }
  // There is no episode 5, so the call must leave the saved record as it was.
  manager.UnlockAllLevels(5);
  EXPECT_EQ(OnDisk(), saved);
}

// The folder turns unwritable under a running game: the coins just earned
// must not be replaced by the older values still on disk.
TEST_F(DataManagerTest, FailedSaveKeepsTheRecordInMemory) {
  DataManager& manager = Spawn();
  // The file written on creation must be removed first, because a directory cannot be created
  // where a file exists.
  std::filesystem::remove(SaveFile());
  // A non-empty directory at the save path makes the write fail.
  std::filesystem::create_directories(SaveFile() / "in the way");
  manager.SetCoins(5);
  EXPECT_EQ(manager.GetCoins(), 5);
  EXPECT_TRUE(log.Contains("not written"));
}

TEST_F(DataManagerTest, LoadWithoutAFileKeepsTheRecord) {
  DataManager& manager = Spawn();
  manager.Data.m_PlayerData.PlayerCoins = 9;
  std::filesystem::remove(SaveFile());
  // A failed load returns false and leaves the 9 coins alone instead of resetting to defaults.
  EXPECT_FALSE(manager.Load());
  EXPECT_TRUE(log.Contains("No File Found"));
  EXPECT_EQ(manager.GetCoins(), 9);
}

}  // namespace
}  // namespace game
