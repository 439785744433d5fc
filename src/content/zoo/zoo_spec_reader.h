// Reading a zoo file (JSON) into a ZooSpec, checked field by field. The first
// fault refuses the whole file with one line naming the file, the field and
// what is wrong, e.g. "zoos/ordinary.json: enclosures[1].price: -5 is negative".
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/zoo/zoo_spec.h"

namespace content::zoo {

// Bounds that keep a hostile file from building a scene without end.
struct ZooFileLimits {
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  static constexpr std::size_t kMaxList = 64;
  static constexpr std::size_t kMaxText = 512;
  static constexpr double kMaxCoordinate = 10000;
  // A Simple zoo's first chapter is guided to map entry 9.
  static constexpr std::size_t kFirstChapterPlace = 9;
};

struct ZooSpecRead {
  std::optional<ZooSpec> spec;
  std::string error;  // set when spec is empty
};

// `file` is how messages name the text's origin.
ZooSpecRead ReadZooSpec(std::string_view text, const std::string& file);
// Reads the file at `path`; a missing or unreadable file is refused the same way.
ZooSpecRead LoadZooSpec(const std::filesystem::path& path, const std::string& file);

}  // namespace content::zoo
