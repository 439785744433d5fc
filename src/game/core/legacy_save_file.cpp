/*
 * Loads and saves the legacy record as one whole file, leaving the meaning of the bytes to
 * ReadLegacySave and WriteLegacySave. A load checks that the file exists, reads it within a size
 * limit and decodes it; a failure in the last two steps moves the file aside and yields nothing. A
 * save encodes first, writes a temporary sibling and renames it over the old file. No state is
 * kept between calls, and failed loads and saves are logged here.
 */
#include "game/core/legacy_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/store_move_aside.h"
#include "game/core/legacy_save_format.h"

namespace game {
namespace fs = std::filesystem;

namespace {

// Both branches log `why`, so the reason is kept even when the move fails. It must read on from
// the quoted path, as "cannot be read" does.
void MoveAside(const fs::path& path, const std::string& why) {
  std::string error;
  if (const auto aside = engine::MoveStoreAside(path, error)) {
    engine::Log::Error("legacy save '" + path.string() + "' " + why + "; kept as '" + aside->string() + "'");
  } else {
    engine::Log::Error("legacy save '" + path.string() + "' " + why + "; " + error);
  }
}

std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path, std::string& why) {
  std::error_code failure;
  const auto size = fs::file_size(path, failure);
  if (failure) {
    why = "cannot be read: " + failure.message();
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory; a size equal to
  // the limit still passes.
  if (size > kLegacySaveMaxFileBytes) {
    why = "is " + std::to_string(size) + " bytes, larger than a save can be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    why = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

// Whole file written and flushed to disk, or an error text.
std::string WriteDurably(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::size_t written = 0;
  // write may take fewer bytes than asked: if 4096 of 10000 go out, the next pass sends the other
  // 5904 from offset 4096.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before close, which may overwrite errno.
      const std::string error = std::strerror(errno);
      ::close(fd);
      return error;
    }
    written += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const std::string error = synced ? "" : std::strerror(errno);
  ::close(fd);
  return error;
}

}  // namespace

fs::path LegacySavePath() {
  const fs::path store = engine::PreferenceStore::DefaultPath();
  return store.empty() ? fs::path() : store.parent_path() / "Pebblefox.Data";
}

bool LegacySaveExists(const fs::path& path) {
  std::error_code ignored;
  return !path.empty() && fs::exists(path, ignored);
}

std::optional<GameData> LoadLegacySave(const fs::path& path) {
  if (!LegacySaveExists(path)) {
    engine::Log::Error("No File Found");
    return std::nullopt;
  }
  std::string why;
  const auto bytes = ReadAll(path, why);
  if (!bytes) {
    MoveAside(path, why);
    return std::nullopt;
  }
  auto data = ReadLegacySave(*bytes);
  if (!data) {
    MoveAside(path, "is not a save (" + data.error + ")");
    return std::nullopt;
  }
  return std::move(*data.value);
}

bool SaveLegacySave(const GameData& data, const fs::path& path) {
  // Encoding comes before any disk work, so a record that cannot be encoded leaves the existing
  // file untouched.
  const auto bytes = WriteLegacySave(data);
  if (!bytes) {
    engine::Log::Error("legacy save not written: " + bytes.error);
    return false;
  }
  if (path.empty()) {
    engine::Log::Error("legacy save not written: there is no data folder");
    return false;
  }
  std::error_code failure;
  // A folder that could not be created shows up as the open error from WriteDurably.
  fs::create_directories(path.parent_path(), failure);
  fs::path temporary = path;
  temporary += ".tmp";
  std::string error = WriteDurably(temporary, *bytes.value);
  if (error.empty()) {
    fs::rename(temporary, path, failure);
    if (failure) error = failure.message();
  }
  if (!error.empty()) {
    // `error` already holds its own text, so remove may reuse `failure`.
    fs::remove(temporary, failure);
    engine::Log::Error("legacy save '" + path.string() + "' not written: " + error);
    return false;
  }
  return true;
}

}  // namespace game
