/*
 * Holds the fixed tables that say which classes a save may contain, which members they have and
 * how those are stored, with the name and text checks that go with them. Members of kind Record,
 * List or Items refer to their class by a string, so a class name has to be spelled alike in each
 * table that mentions it. The lookups return pointers into constexpr tables, so the results stay
 * valid for the whole run and need no cleanup. List class names are built and taken apart here by
 * the same prefix and suffix, which keeps the two directions in step.
 */
#include "game/core/legacy_save_schema.h"

#include <array>

namespace game::legacy_save {
namespace {

using K = MemberKind;

constexpr MemberSpec kGameData[] = {
    {"m_PlayerData", K::Record, "PlayerData"},
    {"m_CharacterData", K::Record, "CharacterData"},
    {"m_WeaponData", K::Record, "WeaponData"},
    {"CurrentEpisode", K::Int32, ""},
    {"CurrentLevel", K::Int32, ""},
    {"m_EpisodeData", K::List, "EpisodeData"},
};
constexpr MemberSpec kPlayerData[] = {{"PlayerCoins", K::Int32, ""}};
constexpr MemberSpec kCharacterData[] = {{"CurrentCharacter", K::Int32, ""}};
constexpr MemberSpec kWeaponData[] = {
    {"CurrentLightWeapon", K::Int32, ""},
    {"CurrentHeavyWeapon", K::Int32, ""},
    {"CurrentRangedWeapon", K::Int32, ""},
    {"m_Weapons", K::List, "WeaponCategoriesData"},
};
constexpr MemberSpec kWeaponCategoriesData[] = {{"Weapon", K::List, "WeaponSelectionData"}};
// Member names are compared exactly, so the lower-case "unlock" here and the "Unlock" of
// EpisodeData and LevelData are not interchangeable.
constexpr MemberSpec kWeaponSelectionData[] = {{"Name", K::String, ""}, {"unlock", K::Boolean, ""}};
constexpr MemberSpec kEpisodeData[] = {
    {"EpisodeTotalLevel", K::Int32, ""},
    {"Unlock", K::Boolean, ""},
    {"m_LevelData", K::List, "LevelData"},
};
constexpr MemberSpec kLevelData[] = {{"LevelSceneName", K::String, ""}, {"Unlock", K::Boolean, ""}};

// .NET's List<T> serializes exactly these three fields.
constexpr MemberSpec ListItems(std::string_view element) { return {"_items", K::Items, element}; }
constexpr MemberSpec kListOfEpisodes[] = {
    ListItems("EpisodeData"), {"_size", K::Int32, ""}, {"_version", K::Int32, ""}};
constexpr MemberSpec kListOfCategories[] = {
    ListItems("WeaponCategoriesData"), {"_size", K::Int32, ""}, {"_version", K::Int32, ""}};
constexpr MemberSpec kListOfWeapons[] = {
    ListItems("WeaponSelectionData"), {"_size", K::Int32, ""}, {"_version", K::Int32, ""}};
constexpr MemberSpec kListOfLevels[] = {
    ListItems("LevelData"), {"_size", K::Int32, ""}, {"_version", K::Int32, ""}};

// A ClassSpec holds only a span onto its member array, so that array must have static storage. A
// new record class needs both an array and an entry here before FindRecordClass can find it.
constexpr std::array kRecordClasses = {
    ClassSpec{"GameData", false, kGameData},
    ClassSpec{"PlayerData", false, kPlayerData},
    ClassSpec{"CharacterData", false, kCharacterData},
    ClassSpec{"WeaponData", false, kWeaponData},
    ClassSpec{"WeaponCategoriesData", false, kWeaponCategoriesData},
    ClassSpec{"WeaponSelectionData", false, kWeaponSelectionData},
    ClassSpec{"EpisodeData", false, kEpisodeData},
    ClassSpec{"LevelData", false, kLevelData},
};

// The stream reader uses this table for arrays too: an array whose element class has no entry here
// is refused.
constexpr std::array kListClasses = {
    ClassSpec{"EpisodeData", true, kListOfEpisodes},
    ClassSpec{"WeaponCategoriesData", true, kListOfCategories},
    ClassSpec{"WeaponSelectionData", true, kListOfWeapons},
    ClassSpec{"LevelData", true, kListOfLevels},
};

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";

}  // namespace

const ClassSpec* FindRecordClass(std::string_view name) {
  for (const ClassSpec& spec : kRecordClasses) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

const ClassSpec* FindListClass(std::string_view element) {
  for (const ClassSpec& spec : kListClasses) {
    if (spec.name == element) return &spec;
  }
  return nullptr;
}

std::string ListClassName(std::string_view element, std::string_view library) {
  std::string name(kListPrefix);
  name.append(element).append(", ").append(library).append(kListSuffix);
  return name;
}

std::optional<ListName> ParseListClassName(std::string_view name) {
  // No string can pass both tests with prefix and suffix overlapping, since one ends in '[' and
  // the other starts with ']'. Removing both below therefore cannot run past the text.
  if (!name.starts_with(kListPrefix) || !name.ends_with(kListSuffix)) return std::nullopt;
  name.remove_prefix(kListPrefix.size());
  name.remove_suffix(kListSuffix.size());
  // The first ", " is the split, because a library name has such separators of its own:
  // "LevelData, Lib, Version=1" gives "LevelData" and "Lib, Version=1".
  const std::size_t comma = name.find(", ");
  if (comma == std::string_view::npos || comma == 0) return std::nullopt;
  ListName parsed{std::string(name.substr(0, comma)), std::string(name.substr(comma + 2))};
  // A bracket in the library part would mean a second type argument or a nested generic, as in "A,
  // L],[B, M".
  if (parsed.library.empty() || parsed.library.find_first_of("[]") != std::string::npos) {
    return std::nullopt;
  }
  return parsed;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xe  ? 3
                               : (lead >> 3) == 0x1e ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask strips the length bits from the lead byte: 0x1f, 0x0f and 0x07 for lengths 2, 3 and
    // 4. For E2 82 AC the code starts as 2, becomes 0x82 and ends as 0x20ac.
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // Indexed by sequence length; a smaller code is an overlong form. C0 80 decodes to 0, below
    // the 0x80 that two bytes must reach, and is refused.
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

}  // namespace game::legacy_save
