// A live world with its own empty data folder (XDG_DATA_HOME) and an
// in-memory preference store, for tests of the legacy save file and stores.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/world_fixture.h"

namespace game::test {

// Gives each test a private temporary folder as its data home and undoes that afterwards. SetUp
// points the environment variable at the folder and opens the preference store in memory; TearDown
// resets the store, restores the variable and deletes the folder. The path and byte helpers work
// on one save file below that folder.
class LegacySaveTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("zk-legacy-save-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Copied into a string because the setenv below may invalidate the pointer from getenv. It
    // stays empty when the variable was unset, so TearDown knows to unset it again.
    if (const char* old = std::getenv("XDG_DATA_HOME")) previousDataHome_ = old;
    ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    engine::PreferenceStore::OpenInMemory();
  }

  void TearDown() override {
    engine::PreferenceStore::Reset();
    if (previousDataHome_) {
      ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path DataFolder() const { return folder_ / "zookeeper"; }
  std::filesystem::path SaveFile() const { return DataFolder() / "Pebblefox.Data"; }

  static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteBytes(const std::vector<std::uint8_t>& bytes) const {
    // SetUp creates only the folder above this one.
    std::filesystem::create_directories(DataFolder());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the caller reads the file.
    std::ofstream(SaveFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Every file in the data folder other than the save itself.
  std::vector<std::filesystem::path> OtherFiles() const {
    std::vector<std::filesystem::path> found;
    // Without this check the directory iterator would throw when nothing has created the folder
    // yet.
    if (!std::filesystem::exists(DataFolder())) return found;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      if (entry.path() != SaveFile()) found.push_back(entry.path());
    }
    return found;
  }

  engine::LogCapture log;

 private:
  std::filesystem::path folder_;
  std::optional<std::string> previousDataHome_;
};

}  // namespace game::test
