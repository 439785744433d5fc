#include "engine/prefs/store_move_aside.h"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

static std::string UtcTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return text.data();
}

static bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

static fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// "<name>.corrupt-<timestamp>", with "-2", "-3", ... when that name (or one of
// its companions) is taken, e.g. by a second failure within the same second.
static fs::path FreeAsideName(const fs::path& path) {
  const std::string base = ".corrupt-" + UtcTimestamp();
  for (int attempt = 1;; ++attempt) {
    fs::path candidate = WithSuffix(path, attempt == 1 ? base : base + "-" + std::to_string(attempt));
    if (!Exists(candidate) && !Exists(WithSuffix(candidate, "-wal")) &&
        !Exists(WithSuffix(candidate, "-shm"))) {
      return candidate;
    }
  }
}

std::optional<fs::path> MoveStoreAside(const fs::path& path, std::string& error) {
  if (!Exists(path)) {
    return path;
  }
  const fs::path aside = FreeAsideName(path);
  // The main file goes first; a leftover -wal must follow it, because SQLite
  // would replay it into the fresh file.
  for (const char* companion : {"", "-wal", "-shm"}) {
    const fs::path from = WithSuffix(path, companion);
    if (*companion != '\0' && !Exists(from)) {
      continue;
    }
    std::error_code failure;
    fs::rename(from, WithSuffix(aside, companion), failure);
    if (failure) {
      error = "cannot rename '" + from.string() + "': " + failure.message();
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace engine
