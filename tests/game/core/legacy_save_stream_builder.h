// Writes MS-NRBF records by hand, one call a record, so tests can spell out
// the exact bytes a .NET writer produces (or a broken one would) without
// going through the codec under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// Builds a serialized .NET object stream in memory, one record at a time. The type helpers
// describe members, the builder turns those descriptions into class records, and the finished
// stream is its public byte vector. The builder checks nothing: ids, counts and the order of
// values are up to the caller, who begins with the header and closes with the end record. After a
// class or array record the caller must append the values it announces.
struct NrbfType {
  std::uint8_t binary;
  std::uint8_t primitive = 0;
  std::string name;
  std::int32_t library = 0;
};

// Kind 0 is a primitive, and only for this kind does ClassBody write the second number, 8 for a
// 32-bit integer and 1 for a boolean.
inline NrbfType IntType() { return {0, 8}; }
inline NrbfType BoolType() { return {0, 1}; }
inline NrbfType StringType() { return {1}; }
// Carries the id of a library record, which the stream must declare as well.
inline NrbfType ClassType(std::string name, std::int32_t library) { return {4, 0, std::move(name), library}; }
// Carries a name but no library id.
inline NrbfType SystemType(std::string name) { return {3, 0, std::move(name)}; }

struct NrbfMember {
  std::string name;
  NrbfType type;
};

// For example, element EpisodeData and library L give
// "System.Collections.Generic.List`1[[EpisodeData, L]]".
inline std::string ListOf(std::string_view element, std::string_view library) {
  return "System.Collections.Generic.List`1[[" + std::string(element) + ", " + std::string(library) + "]]";
}

// The members of each record class as .NET records them (library id `lib`
// named `library`).
inline std::vector<NrbfMember> GameDataMembers(std::string_view library, std::int32_t lib) {
  // The order here is also the order in which the caller must write the six values.
  return {{"m_PlayerData", ClassType("PlayerData", lib)},
          {"m_CharacterData", ClassType("CharacterData", lib)},
          {"m_WeaponData", ClassType("WeaponData", lib)},
          {"CurrentEpisode", IntType()},
          {"CurrentLevel", IntType()},
          {"m_EpisodeData", SystemType(ListOf("EpisodeData", library))}};
}
inline std::vector<NrbfMember> WeaponDataMembers(std::string_view library) {
  return {{"CurrentLightWeapon", IntType()},
          {"CurrentHeavyWeapon", IntType()},
          {"CurrentRangedWeapon", IntType()},
          {"m_Weapons", SystemType(ListOf("WeaponCategoriesData", library))}};
}

class NrbfBuilder {
 public:
  NrbfBuilder& Byte(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  NrbfBuilder& Int32(std::int32_t value) {
    // Lowest byte first: 999 becomes e7 03 00 00. The unsigned cast lets -1 come out as four ff
    // bytes without shifting a negative number.
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
    return *this;
  }
  NrbfBuilder& Bool(bool value) { return Byte(value ? 1 : 0); }
  NrbfBuilder& Text(std::string_view text) {
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // The length goes out in groups of seven bits, lowest first, with the top bit set while more
    // follow. 200 becomes c8 01: its low seven bits with the top bit set, then 200 >> 7 = 1.
    while (length >= 0x80) {
      Byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // The type byte, root object id, header id -1, then version 1.0 as major and minor.
  NrbfBuilder& Header(std::int32_t root) { return Byte(0).Int32(root).Int32(-1).Int32(1).Int32(0); }
  NrbfBuilder& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).Text(name); }
  NrbfBuilder& Class(std::int32_t id, std::string_view name, const std::vector<NrbfMember>& members,
                     std::int32_t library) {
    Byte(5);
    ClassBody(id, name, members);
    // The library id comes last, after all member descriptions, and the member values follow it.
    return Int32(library);
  }
  NrbfBuilder& SystemClass(std::int32_t id, std::string_view name, const std::vector<NrbfMember>& members) {
    Byte(4);
    ClassBody(id, name, members);
    return *this;
  }
  // A list is an ordinary class with three fields. The caller appends a reference to its array,
  // then the size in use and the version; the array may be longer than the size.
  NrbfBuilder& ListClass(std::int32_t id, std::string_view element, std::string_view library,
                         std::int32_t libraryId) {
    return SystemClass(id, ListOf(element, library),
                       {{"_items", ClassType(std::string(element) + "[]", libraryId)},
                        {"_size", IntType()},
                        {"_version", IntType()}});
  }
  // Takes names and types from the class record whose id is given as metadata, so only the values
  // follow.
  NrbfBuilder& ClassWithId(std::int32_t id, std::int32_t metadata) {
    return Byte(1).Int32(id).Int32(metadata);
  }
  // A one-dimensional array of class instances. The records after it must fill exactly length
  // slots, and a null run fills as many as it counts.
  NrbfBuilder& Array(std::int32_t id, std::int32_t length, std::string_view element, std::int32_t library) {
    return Byte(7).Int32(id).Byte(0).Int32(1).Int32(length).Byte(4).Text(element).Int32(library);
  }
  // The id lets a later Ref share the same text.
  NrbfBuilder& String(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }
  NrbfBuilder& Ref(std::int32_t id) { return Byte(9).Int32(id); }
  NrbfBuilder& Null() { return Byte(10); }
  NrbfBuilder& Nulls256(std::uint8_t count) { return Byte(13).Byte(count); }
  NrbfBuilder& Nulls(std::int32_t count) { return Byte(14).Int32(count); }
  NrbfBuilder& End() { return Byte(11); }

  std::vector<std::uint8_t> bytes;

 private:
  void ClassBody(std::int32_t id, std::string_view name, const std::vector<NrbfMember>& members) {
    // Three passes, because the format groups the parts: all names, then all kind bytes, then the
    // extra details of those kinds that have them. A string member adds nothing in the last pass.
    Int32(id).Text(name).Int32(static_cast<std::int32_t>(members.size()));
    for (const NrbfMember& member : members) Text(member.name);
    for (const NrbfMember& member : members) Byte(member.type.binary);
    for (const NrbfMember& member : members) {
      if (member.type.binary == 0) Byte(member.type.primitive);
      if (member.type.binary == 3) Text(member.type.name);
      if (member.type.binary == 4) Text(member.type.name).Int32(member.type.library);
    }
  }
};

}  // namespace game::test
