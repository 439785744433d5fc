// The exact bytes the writer lays down: the stream header, the library, class
// records with their member types, List<T> as .NET records it, arrays with
// their null runs, and the reuse of class metadata through ClassWithId.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/legacy_save_format.h"
#include "legacy_save_stream_builder.h"

namespace game {
namespace {

using test::ClassType;
using test::IntType;
using test::NrbfBuilder;

const std::string kLib(kLegacySaveLibrary);

std::vector<std::uint8_t> Written(const GameData& data) {
  auto bytes = WriteLegacySave(data);
  EXPECT_TRUE(bytes) << bytes.error;
  return bytes ? *bytes.value : std::vector<std::uint8_t>{};
}

bool Contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

TEST(LegacySaveBytes, StartsWithTheStreamHeaderAndOurLibrary) {
  const auto bytes = Written(DefaultGameData());
  const std::vector<std::uint8_t> header = {0x00, 0x01, 0, 0, 0,    0xff, 0xff, 0xff, 0xff,
                                            0x01, 0,    0, 0, 0x00, 0,    0,    0};
  ASSERT_GT(bytes.size(), header.size() + 6 + kLib.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
  const std::vector<std::uint8_t> library = {0x0c, 0x02, 0, 0, 0, static_cast<std::uint8_t>(kLib.size())};
  EXPECT_TRUE(std::equal(library.begin(), library.end(), bytes.begin() + 17));
  EXPECT_EQ(std::string(bytes.begin() + 23, bytes.begin() + 23 + static_cast<std::ptrdiff_t>(kLib.size())),
            kLib);
  EXPECT_EQ(bytes.back(), 0x0b) << "MessageEnd closes the stream";
}

// A record with empty lists: every object in the order and with the ids a
// .NET writer gives them (root 1, library 2, then breadth first).
TEST(LegacySaveBytes, SmallRecordMatchesTheDotNetLayout) {
  GameData data;
  data.m_PlayerData.PlayerCoins = 7;
  data.m_CharacterData.CurrentCharacter = 2;
  data.m_WeaponData = {1, 2, 3, {}};
  data.CurrentEpisode = 4;
  data.CurrentLevel = 5;

  NrbfBuilder expected;
  expected.Header(1).Library(2, kLib);
  expected.Class(1, "GameData", test::GameDataMembers(kLib, 2), 2)
      .Ref(3)
      .Ref(4)
      .Ref(5)
      .Int32(4)
      .Int32(5)
      .Ref(6);
  expected.Class(3, "PlayerData", {{"PlayerCoins", IntType()}}, 2).Int32(7);
  expected.Class(4, "CharacterData", {{"CurrentCharacter", IntType()}}, 2).Int32(2);
  expected.Class(5, "WeaponData", test::WeaponDataMembers(kLib), 2).Int32(1).Int32(2).Int32(3).Ref(7);
  expected.ListClass(6, "EpisodeData", kLib, 2).Ref(8).Int32(0).Int32(0);
  expected.ListClass(7, "WeaponCategoriesData", kLib, 2).Ref(9).Int32(0).Int32(0);
  expected.Array(8, 0, "EpisodeData", 2);
  expected.Array(9, 0, "WeaponCategoriesData", 2);
  expected.End();

  EXPECT_EQ(Written(data), expected.bytes);
}

// Ten levels live in a List of capacity 16: ten references, then one run of
// six nulls; the level objects follow later with ids 19 to 28.
TEST(LegacySaveBytes, ListArrayHoldsReferencesThenANullRun) {
  NrbfBuilder levels;
  levels.Array(16, 16, "LevelData", 2);
  for (std::int32_t id = 19; id <= 28; ++id) levels.Ref(id);
  levels.Nulls256(6);
  EXPECT_TRUE(Contains(Written(DefaultGameData()), levels.bytes));
}

// The second weapon category reuses the first one's class metadata, and so
// does its weapon list.
TEST(LegacySaveBytes, RepeatedClassesUseClassWithId) {
  const auto bytes = Written(DefaultGameData());
  EXPECT_TRUE(Contains(bytes, NrbfBuilder().ClassWithId(12, 11).Ref(15).bytes));
  EXPECT_TRUE(Contains(bytes, NrbfBuilder().ClassWithId(15, 14).Ref(18).Int32(5).Int32(5).bytes));
  NrbfBuilder firstLevel;
  firstLevel.Class(19, "LevelData", {{"LevelSceneName", test::StringType()}, {"Unlock", test::BoolType()}}, 2)
      .String(39, "Level1")
      .Bool(true)
      .ClassWithId(20, 19)
      .String(40, "Level2")
      .Bool(false);
  EXPECT_TRUE(Contains(bytes, firstLevel.bytes));
}

TEST(LegacySaveBytes, NullRunsUseTheShortestRecord) {
  struct Case {
    std::size_t levels;
    std::vector<std::uint8_t> tail;  // what follows the last reference
  };
  const Case cases[] = {
      {3, {0x0a}},                  // one null
      {5, {0x0d, 3}},               // ObjectNullMultiple256
      {513, {0x0e, 0xff, 1, 0, 0}}  // ObjectNullMultiple: 511 nulls
  };
  for (const Case& c : cases) {
    GameData data;
    data.m_EpisodeData.push_back(
        {static_cast<std::int32_t>(c.levels), true, std::vector<LevelData>(c.levels, {"L", true})});
    const auto bytes = Written(data);
    std::vector<std::uint8_t> lastRef = {0x09};
    // The level array is object 12 here; its items follow from id 13.
    const auto last = static_cast<std::int32_t>(13 + c.levels - 1);
    for (int shift = 0; shift < 32; shift += 8) lastRef.push_back(static_cast<std::uint8_t>(last >> shift));
    lastRef.insert(lastRef.end(), c.tail.begin(), c.tail.end());
    EXPECT_TRUE(Contains(bytes, lastRef)) << c.levels << " levels";
  }
}

}  // namespace
}  // namespace game
