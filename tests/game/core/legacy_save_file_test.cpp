// The save file on disk: where it lives, that saving replaces it whole, and
// that an unreadable file is reported with its path and kept aside, never lost.
#include "game/core/legacy_save_file.h"

#include <gtest/gtest.h>

#include "game/core/legacy_save_format.h"
#include "legacy_save_fixture.h"

namespace game {
namespace {

using File = test::LegacySaveTest;

// Exercises the free functions for the save file directly, without a manager. Everything rests on
// the path checked here, since the fixture's own helpers place, read and list files around that
// same location.
TEST_F(File, LivesInTheGameDataFolder) { EXPECT_EQ(LegacySavePath(), SaveFile()); }

TEST_F(File, SavedRecordLoadsBackAndNothingElseIsLeft) {
  GameData data = DefaultGameData();
  data.m_PlayerData.PlayerCoins = 12;
  ASSERT_TRUE(SaveLegacySave(data));
  data.m_PlayerData.PlayerCoins = 13;
  // The second save goes over an existing file, so loading must give 13 coins and no leftover of
  // the first write.
  ASSERT_TRUE(SaveLegacySave(data));
  EXPECT_TRUE(LegacySaveExists());
  EXPECT_EQ(LoadLegacySave(), data);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(OtherFiles().empty()) << OtherFiles().front();
  // Decoding the raw bytes gives the same record, so the file holds the bare format without any
  // wrapper.
  EXPECT_EQ(ReadLegacySave(ReadBytes(SaveFile())).value, data);
}

TEST_F(File, MissingFileLoadsNothing) {
  EXPECT_FALSE(LegacySaveExists());
  EXPECT_EQ(LoadLegacySave(), std::nullopt);
  EXPECT_TRUE(log.Contains("No File Found"));
}

TEST_F(File, UnreadableFileIsReportedAndKeptAside) {
  const auto valid = *WriteLegacySave(DefaultGameData()).value;
  // Three kinds of damage: an empty file, plain text, and a valid stream cut in half.
  const std::vector<std::vector<std::uint8_t>> broken = {
      {},
      {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'},
      std::vector<std::uint8_t>(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)),
  };
  for (const auto& bytes : broken) {
    WriteBytes(bytes);
    log.Clear();
    EXPECT_EQ(LoadLegacySave(), std::nullopt);
    EXPECT_FALSE(LegacySaveExists()) << "the broken file stays in the way";
    const auto aside = OtherFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("Pebblefox.Data.corrupt-"), std::string::npos);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_TRUE(log.Contains(SaveFile().string())) << "the report names the file";
    EXPECT_TRUE(log.Contains(aside[0].string())) << "and where it went";
    // Removing the kept copy lets the next round expect exactly one again.
    std::filesystem::remove(aside[0]);
  }
}

TEST_F(File, FailedSaveIsReportedAndLeavesNoTemporary) {
  std::filesystem::create_directories(SaveFile() / "in the way");
  EXPECT_FALSE(SaveLegacySave(DefaultGameData()));
  EXPECT_TRUE(log.Contains("legacy save '" + SaveFile().string() + "' not written"));
  // The obstacle must still be there: a failed save does not clear away what occupies the path.
  EXPECT_TRUE(std::filesystem::is_directory(SaveFile()));
  EXPECT_TRUE(OtherFiles().empty());
}

}  // namespace
}  // namespace game
