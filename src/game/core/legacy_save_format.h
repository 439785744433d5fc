// Reads and writes the legacy save file: the GameData record graph in the
// .NET binary object-graph serialization format (MS-NRBF). The reader is
// strict: it accepts only the records, classes and members of that graph,
// bounds every length before allocating and reports what it refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/legacy_save_data.h"

namespace game {

// Library (assembly) name recorded with our class names.
inline constexpr std::string_view kLegacySaveLibrary =
    "ZooKeeper.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds a file must stay within; the writer refuses records beyond them too.
inline constexpr std::size_t kLegacySaveMaxFileBytes = 4u << 20;
inline constexpr std::size_t kLegacySaveMaxStringBytes = 4096;
inline constexpr std::size_t kLegacySaveMaxArrayLength = 1u << 16;
inline constexpr std::size_t kLegacySaveMaxArraySlots = 1u << 20;
inline constexpr std::size_t kLegacySaveMaxObjects = 1u << 18;

// A value or the reason there is none.
template <class T>
struct LegacySaveResult {
  std::optional<T> value;
  std::string error;

  static LegacySaveResult Ok(T v) { return {std::move(v), {}}; }
  static LegacySaveResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

LegacySaveResult<std::vector<std::uint8_t>> WriteLegacySave(const GameData& data);
LegacySaveResult<GameData> ReadLegacySave(std::span<const std::uint8_t> bytes);

}  // namespace game
