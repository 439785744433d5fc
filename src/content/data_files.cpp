/*
 * Resolves a data file's path afresh on each call, without opening the file.
 */
#include "content/data_files.h"

#include <system_error>

namespace content {

namespace fs = std::filesystem;

namespace {

fs::path BesideExecutable() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  // An unreadable link yields an empty path, which sends DataFile straight to the baked folder.
  return error ? fs::path() : self.parent_path() / "data";
}

}  // namespace

fs::path DataFile(std::string_view relative) {
  const fs::path baked = fs::path(ZK_DATA_DIR) / relative;
  const fs::path beside = BesideExecutable();
  std::error_code error;
  if (!beside.empty() && fs::exists(beside / relative, error)) return beside / relative;
  return baked;
}

}  // namespace content
