// Damaged or hostile files are refused with an error that says what was
// wrong, never read past their end, and never turned into a record: every
// truncation of a valid file, one case per rule of the stream, and a sweep
// of single-byte damage.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/legacy_save_format.h"

namespace game {
namespace {

using namespace std::string_view_literals;
using Bytes = std::vector<std::uint8_t>;

// Damages a valid save in known ways and checks how the reader answers. Every case starts from the
// bytes the writer gives for the default record; small helpers find a byte pattern in them and
// swap it for a broken one. The table of damaged files pairs each result with a piece of the
// expected error, while the other tests cut the file short, oversize it or alter it byte by byte.
// The patterns depend on the writer's exact layout and object ids, so a change there breaks them.
Bytes Valid() { return *WriteLegacySave(DefaultGameData()).value; }

// Takes a string_view so that patterns may hold zero bytes; callers use the sv suffix, as a plain
// literal would end at its first zero.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Replaces the first occurrence of `from`; fails the test when it is absent.
Bytes Replace(Bytes bytes, const Bytes& from, const Bytes& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end()) << "pattern not in the file";
  // Stops here because erasing from the end iterator would be undefined. The empty result also
  // makes the calling case fail, since its error will not match.
  if (at == bytes.end()) return {};
  // Kept as a number because the erase invalidates the iterator. The two patterns may differ in
  // length.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + offset, to.begin(), to.end());
  return bytes;
}

// A member reference record: the type byte 9, then the id as a little-endian 32-bit integer, of
// which only the low byte can be set here.
Bytes Ref(std::uint8_t id) { return {0x09, id, 0, 0, 0}; }
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The sizes run from an empty file to one that lacks only its last byte, so even a missing
// MessageEnd has to be noticed. The span ends exactly at the cut.
TEST(LegacySaveMalformed, EveryTruncationIsRefused) {
  const Bytes valid = Valid();
  for (std::size_t size = 0; size < valid.size(); ++size) {
    const auto read = ReadLegacySave(std::span(valid.data(), size));
    ASSERT_FALSE(read) << "accepted " << size << " of " << valid.size() << " bytes";
    ASSERT_NE(read.error.find("the file ends inside a record"), std::string::npos)
        << size << ": " << read.error;
  }
}

// One damaged file; error is a fragment that the reader's message must contain, not the whole
// message.
struct Damage {
  const char* name;
  Bytes bytes;
  const char* error;
};

std::vector<Damage> DamagedFiles() {
  const Bytes v = Valid();
  // The header takes 17 bytes, a type byte and four 32-bit integers. The library record adds 6
  // before its name: type byte, 32-bit id and a length that fits one byte only while the name is
  // shorter than 128 bytes. The sum is where the GameData record starts.
  const std::size_t gameDataAt = 17 + 6 + kLegacySaveLibrary.size();
  Bytes wrongRecord = v;
  wrongRecord[gameDataAt] = 0x03;  // ClassWithMembers: members without types
  Bytes notAStream = v;
  notAStream[0] = 0x01;
  Bytes version = v;
  // Byte 9 is the low byte of the major version, after the type byte, root id and header id; 2
  // here reads as version 2.0.
  version[9] = 2;
  Bytes rootIsPlayer = v;
  // Byte 1 is the low byte of the root id, and object 3 is the PlayerData.
  rootIsPlayer[1] = 3;
  Bytes trailing = v;
  trailing.push_back(0);
  Bytes orphan = v;
  // Goes in front of the final MessageEnd byte, so the extra string record, id 100 with text "x",
  // is well formed and fails only because nothing refers to it.
  orphan.insert(orphan.end() - 1, {0x06, 100, 0, 0, 0, 1, 'x'});
  // The library id that closes the GameData class record. Followed by Ref(3), it pins the pattern
  // to the first member value.
  const Bytes lib = {0x02, 0, 0, 0};
  // Rank 1, length 16 and the element kind byte, all from an array record's header.
  const Bytes levelArray = {0x01, 0, 0, 0, 0x10, 0, 0, 0, 0x04};
  // The field values of the episode list: its array, a size of 1 and a version of 1.
  const Bytes episodeList = Cat(Ref(8), {1, 0, 0, 0, 1, 0, 0, 0});
  // Object 12 reuses the class layout of object 11 and holds list 15. Pointing it at 14 instead
  // makes two owners share one list.
  const Bytes secondCategory = Cat({0x01, 12, 0, 0, 0, 11, 0, 0, 0}, Ref(15));
  // Lengths are spelled in 7-bit groups, lowest first: ff ff ff ff 07 is four full groups plus 7
  // shifted by 28, which makes 2147483647. In the UTF-8 case c0 80 takes the place of "10", so the
  // length of 7 stays right and only the encoding is wrong. Reference e7 03 is 231 + 3 * 256 =
  // 999.
  return {
      {"not a stream", notAStream, "not a save stream"},
      {"format version", version, "format version 2.0"},
      {"wrong record type", wrongRecord, "ClassWithMembers is not allowed here"},
      {"unknown class name", Replace(v, B("GameData"sv), B("GameDatx"sv)), "unknown class 'GameDatx'"},
      {"unknown list class",
       Replace(v, B("System.Collections.Generic.List`1[[EpisodeData"sv),
               B("System.Collections.Generic.List`1[[EpisodeDatx"sv)),
       "wrong type"},
      {"unknown member name", Replace(v, B("PlayerCoins"sv), B("PlayerCoinz"sv)),
       "unknown member 'PlayerCoinz' in class 'PlayerData'"},
      {"wrong member type", Replace(v, B("\x0bPlayerCoins\x00\x08"sv), B("\x0bPlayerCoins\x00\x09"sv)),
       "'PlayerCoins' of class 'PlayerData' has the wrong type"},
      {"oversized string", Replace(v, B("\x07Level10"sv), B("\xff\xff\xff\xff\x07Level10"sv)),
       "2147483647 bytes is longer than a save allows"},
      {"string length of six bytes", Replace(v, B("\x07Level10"sv), B("\xff\xff\xff\xff\xff\x01Level10"sv)),
       "runs over five bytes"},
      {"invalid UTF-8", Replace(v, B("\x07Level10"sv), B("\x07Level\xc0\x80"sv)), "not valid UTF-8"},
      {"oversized array", Replace(v, levelArray, {0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 0x04}),
       "array length of 2147483647 is out of bounds"},
      {"negative array length", Replace(v, levelArray, {0x01, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x04}),
       "array length of -1"},
      {"null run overflows array", Replace(v, {0x0d, 0x06}, {0x0d, 0x07}), "7 nulls does not fit"},
      {"dangling reference", Replace(v, Cat(lib, Ref(3)), Cat(lib, {0x09, 0xe7, 0x03, 0, 0})),
       "object 999, which the file does not hold"},
      {"reference to the wrong class", Replace(v, Cat(Ref(3), Ref(4)), Cat(Ref(3), Ref(3))),
       "GameData.m_CharacterData refers to object 3, which is not a CharacterData"},
      {"shared object", Replace(v, secondCategory, Cat({0x01, 12, 0, 0, 0, 11, 0, 0, 0}, Ref(14))),
       "already used elsewhere"},
      {"null record", Replace(v, Cat(lib, Ref(3)), Cat(lib, {0x0a})), "GameData.m_PlayerData is null"},
      {"root is not GameData", rootIsPlayer, "the root refers to object 3, which is not a GameData"},
      {"duplicate object id",
       Replace(v, B("\x05\x03\x00\x00\x00\x0aPlayerData"sv), B("\x05\x01\x00\x00\x00\x0aPlayerData"sv)),
       "object id 1 is used twice"},
      {"undeclared library",
       Replace(v, B("\x0aPlayerData\x02\x00\x00\x00"sv), B("\x0aPlayerData\x09\x00\x00\x00"sv)),
       "library id 9 was never declared"},
      {"unknown class metadata", Replace(v, secondCategory, Cat({0x01, 12, 0, 0, 0, 99, 0, 0, 0}, Ref(15))),
       "class metadata 99 not yet seen"},
      {"list size beyond its array", Replace(v, episodeList, Cat(Ref(8), {5, 0, 0, 0, 1, 0, 0, 0})),
       "has 5 entries in an array of 4"},
      {"entry beyond the list size", Replace(v, episodeList, Cat(Ref(8), {0, 0, 0, 0, 1, 0, 0, 0})),
       "[0] lies beyond the list's size"},
      {"boolean out of range", Replace(v, B("\x06Level1\x01"sv), B("\x06Level1\x02"sv)),
       "boolean member 'Unlock' holds 2"},
      {"unreachable object", orphan, "object 100 is not reachable from the root"},
      {"data after the end", trailing, "data follows MessageEnd"},
  };
}

// Matching the reason matters as much as the refusal, since a file could be refused for a
// different fault than the one its case is meant to cover.
TEST(LegacySaveMalformed, EachBrokenRuleIsRefusedWithItsReason) {
  for (const Damage& damage : DamagedFiles()) {
    const auto read = ReadLegacySave(damage.bytes);
    EXPECT_FALSE(read) << damage.name;
    EXPECT_NE(read.error.find(damage.error), std::string::npos) << damage.name << ": " << read.error;
  }
}

TEST(LegacySaveMalformed, OversizedFileIsRefusedBeforeParsing) {
  Bytes huge = Valid();
  // One byte over the limit, padded with zeros after a complete stream. The expected text names
  // the size, so the check has to come before the bytes after MessageEnd are noticed.
  huge.resize(kLegacySaveMaxFileBytes + 1);
  const auto read = ReadLegacySave(huge);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find("larger than a save can be"), std::string::npos) << read.error;
}

// Whatever a damaged byte turns the file into, reading it either fails with a
// reason or gives a record that writes back to a file reading the same.
TEST(LegacySaveMalformed, SingleByteDamageNeverYieldsAnInconsistentRecord) {
  const Bytes valid = Valid();
  for (std::size_t at = 0; at < valid.size(); ++at) {
    // The last choice wraps from 0xff to 0x00. A replacement that equals the old byte just reads
    // the valid file again.
    for (std::uint8_t replacement :
         {std::uint8_t{0x00}, std::uint8_t{0xff}, static_cast<std::uint8_t>(valid[at] + 1)}) {
      Bytes damaged = valid;
      damaged[at] = replacement;
      const auto read = ReadLegacySave(damaged);
      if (!read) {
        ASSERT_FALSE(read.error.empty()) << at;
        continue;
      }
      // Some damage is legal, such as another letter in a name. The accepted record must then pass
      // the writer's own checks and survive a second trip unchanged.
      const auto rewritten = WriteLegacySave(*read.value);
      ASSERT_TRUE(rewritten) << at;
      const auto again = ReadLegacySave(*rewritten.value);
      ASSERT_TRUE(again) << at << ": " << again.error;
      ASSERT_EQ(*again.value, *read.value) << at;
    }
  }
}

}  // namespace
}  // namespace game
