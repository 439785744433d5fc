// What is written reads back equal, including the edges of every field, and
// streams in forms a .NET writer may produce but ours does not (shared
// strings, inline objects, members in another order) read as expected.
#include <gtest/gtest.h>

#include <limits>

#include "game/core/legacy_save_format.h"
#include "legacy_save_stream_builder.h"

namespace game {
namespace {

using test::ClassType;
using test::IntType;
using test::NrbfBuilder;

// Checks that the save codec keeps a record intact in both directions. Most tests send a record
// through the writer and then the reader and compare the result with the original; one compares
// the writer's refusals with exact messages. The last test skips the writer and reads a stream
// built record by record, which covers layouts our writer would not produce. When a step fails,
// the helper records the failure and returns an empty record instead of dereferencing a missing
// value.
GameData RoundTrip(const GameData& data) {
  auto bytes = WriteLegacySave(data);
  EXPECT_TRUE(bytes) << bytes.error;
  if (!bytes) return {};
  auto read = ReadLegacySave(*bytes.value);
  EXPECT_TRUE(read) << read.error;
  return read ? *read.value : GameData{};
}

TEST(LegacySaveRoundTrip, DefaultRecord) {
  const GameData data = DefaultGameData();
  // Asserted, not expected, because the next line indexes the first episode.
  ASSERT_EQ(data.m_EpisodeData.size(), 1u);
  EXPECT_EQ(data.m_EpisodeData[0].m_LevelData[9].LevelSceneName, "Level10");
  EXPECT_EQ(RoundTrip(data), data);
}

TEST(LegacySaveRoundTrip, VariedRecord) {
  GameData data = DefaultGameData();
  data.m_PlayerData.PlayerCoins = std::numeric_limits<std::int32_t>::min();
  data.m_CharacterData.CurrentCharacter = std::numeric_limits<std::int32_t>::max();
  data.m_WeaponData.CurrentLightWeapon = -1;
  data.m_WeaponData.CurrentHeavyWeapon = 3;
  data.m_WeaponData.CurrentRangedWeapon = 4;
  // A weapon category without weapons, so an empty list inside a list is covered.
  data.m_WeaponData.m_Weapons.push_back({});
  // An empty name, and a name with two-byte and four-byte UTF-8 sequences.
  data.m_WeaponData.m_Weapons.push_back(
      {{{"", true}, {"Spr\xc3\xbch\xc3\xa4ndler \xf0\x9f\xa6\x81", false}}});
  data.m_WeaponData.m_Weapons[0].Weapon[3].unlock = true;
  data.CurrentEpisode = 2;
  data.CurrentLevel = 7;
  // An episode with no levels, next to one with 300.
  data.m_EpisodeData.push_back({0, false, {}});
  EpisodeData big{300, true, {}};
  // Names of 200 bytes need a two-byte length, as one byte reaches only 127. Every third level is
  // unlocked, so a shifted entry would show up in the comparison.
  for (int i = 0; i < 300; ++i)
    big.m_LevelData.push_back({std::string(200, static_cast<char>('a' + i % 26)), i % 3 == 0});
  data.m_EpisodeData.push_back(big);
  EXPECT_EQ(RoundTrip(data), data);
}

// The sizes sit on and beside powers of two, because the list's array is padded with nulls. With
// the doubling from 4 that .NET lists use, 5 entries leave 3 nulls in 8, 257 leave 255 in 512, the
// most a one-byte count holds, and 513 leave 511 in 1024.
TEST(LegacySaveRoundTrip, ListsOfEveryNullRunSize) {
  for (std::size_t size : {0u, 1u, 3u, 4u, 5u, 17u, 256u, 257u, 513u}) {
    GameData data;
    data.m_WeaponData.m_Weapons.push_back({std::vector<WeaponSelectionData>(size, {"W", true})});
    EXPECT_EQ(RoundTrip(data), data) << size << " weapons";
  }
}

// Compares the bytes themselves, since a round trip would not notice two different spellings of
// the same record.
TEST(LegacySaveRoundTrip, WritingIsDeterministic) {
  EXPECT_EQ(WriteLegacySave(DefaultGameData()).value, WriteLegacySave(DefaultGameData()).value);
}

// Each record breaks one rule: a name one byte over the limit of 4096, a list one entry over
// 65536, and a name ending in 0xff, a byte that UTF-8 never contains. The whole message must
// match, including the class and member it names.
TEST(LegacySaveRoundTrip, WriterRefusesWhatTheReaderWould) {
  GameData longName = DefaultGameData();
  longName.m_EpisodeData[0].m_LevelData[0].LevelSceneName.assign(kLegacySaveMaxStringBytes + 1, 'x');
  GameData longList;
  longList.m_EpisodeData.resize(kLegacySaveMaxArrayLength + 1);
  GameData badText = DefaultGameData();
  badText.m_WeaponData.m_Weapons[1].Weapon[2].Name = "Axe\xff";
  const std::pair<GameData, const char*> cases[] = {
      {longName, "LevelData.LevelSceneName is 4097 bytes long, more than a save can hold"},
      {longList, "GameData.m_EpisodeData has 65537 entries, more than a save can hold"},
      {badText, "WeaponSelectionData.Name is not valid UTF-8"},
  };
  for (const auto& [data, error] : cases) {
    const auto bytes = WriteLegacySave(data);
    EXPECT_FALSE(bytes);
    EXPECT_EQ(bytes.error, error);
  }
}

// A stream spelled the ways a .NET writer may: another library name,
// PlayerData written inline, both weapons sharing one string, members in
// another order, a single null and an int-counted null run.
TEST(LegacySaveRoundTrip, ReadsOtherValidLayouts) {
  const std::string lib = "Legacy.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  NrbfBuilder s;
  s.Header(1).Library(2, lib);
  // The values that follow must come in the order of the members declared here, since the stream
  // does not repeat the names.
  s.Class(1, "GameData", test::GameDataMembers(lib, 2), 2);
  // The whole record stands where a reference to object 3 would otherwise be.
  s.Class(3, "PlayerData", {{"PlayerCoins", IntType()}}, 2).Int32(42);  // inline
  s.Ref(4).Ref(5).Int32(0).Int32(1).Ref(6);
  s.Class(4, "CharacterData", {{"CurrentCharacter", IntType()}}, 2).Int32(3);
  // The members run backwards, so 30 is the ranged weapon, 20 the heavy and 10 the light. A reader
  // that went by position would swap them.
  s.Class(5, "WeaponData",
          {{"m_Weapons", test::SystemType(test::ListOf("WeaponCategoriesData", lib))},
           {"CurrentRangedWeapon", IntType()},
           {"CurrentHeavyWeapon", IntType()},
           {"CurrentLightWeapon", IntType()}},
          2)
      .Ref(7)
      .Int32(30)
      .Int32(20)
      .Int32(10);
  // Size 0 over an array of one null: the spare slot must not become an episode.
  s.ListClass(6, "EpisodeData", lib, 2).Ref(8).Int32(0).Int32(9);
  s.ListClass(7, "WeaponCategoriesData", lib, 2).Ref(9).Int32(1).Int32(1);
  s.Array(8, 1, "EpisodeData", 2).Null();
  s.Array(9, 1, "WeaponCategoriesData", 2).Ref(10);
  s.Class(10, "WeaponCategoriesData",
          {{"Weapon", test::SystemType(test::ListOf("WeaponSelectionData", lib))}}, 2)
      .Ref(11);
  s.ListClass(11, "WeaponSelectionData", lib, 2).Ref(12).Int32(2).Int32(2);
  // Two references and 258 nulls fill the 260 slots; a one-byte count stops at 255.
  s.Array(12, 260, "WeaponSelectionData", 2).Ref(13).Ref(14).Nulls(258);
  s.Class(13, "WeaponSelectionData", {{"unlock", test::BoolType()}, {"Name", test::StringType()}}, 2)
      .Bool(true)
      .String(15, "Axe");
  // Reuses the layout of object 13, so unlock comes before the name here too. String 15 was
  // written inside object 13 and is only referred to here.
  s.ClassWithId(14, 13).Bool(false).Ref(15);
  s.End();

  const auto read = ReadLegacySave(s.bytes);
  ASSERT_TRUE(read) << read.error;
  const GameData& data = *read.value;
  EXPECT_EQ(data.m_PlayerData.PlayerCoins, 42);
  EXPECT_EQ(data.m_CharacterData.CurrentCharacter, 3);
  EXPECT_EQ(data.m_WeaponData.CurrentLightWeapon, 10);
  EXPECT_EQ(data.m_WeaponData.CurrentRangedWeapon, 30);
  EXPECT_EQ(data.CurrentLevel, 1);
  EXPECT_TRUE(data.m_EpisodeData.empty());
  ASSERT_EQ(data.m_WeaponData.m_Weapons.size(), 1u);
  const std::vector<WeaponSelectionData> weapons = {{"Axe", true}, {"Axe", false}};
  EXPECT_EQ(data.m_WeaponData.m_Weapons[0].Weapon, weapons);
}

}  // namespace
}  // namespace game
