// ServiceSettings: the settings of the outside world (addresses, keys, unit
// identifiers, store links, device facts) as text by name. They come from
// "name = value" lines in services.conf of the app's config folder, then from
// the environment (ZK_ + the name in capitals, dots as underscores), then from
// Set() (tests, the command line). Values are never logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ServiceSettings {
 public:
  static std::string Get(std::string_view name, std::string_view fallback = {});
  static int GetInt(std::string_view name, int fallback);
  static bool Has(std::string_view name);
  static void Set(std::string_view name, std::string_view value);
  // Reads a settings file; false (and one log line) when it cannot be read.
  static bool LoadFile(const std::filesystem::path& path);
  // Forgets everything, including what the file said; the next Get reloads it.
  static void Reset();
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
