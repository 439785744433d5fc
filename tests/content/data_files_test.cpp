// The game finds its data files from any working directory: a data/ folder
// beside the executable wins over the folder baked in at configure time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/data_files.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFiles, TheBakedFolderHoldsTheZoosWhateverTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(fs::temp_directory_path());
  const fs::path ordinary = content::DataFile("zoos/ordinary.json");
  fs::current_path(before);
  EXPECT_TRUE(ordinary.is_absolute());
  EXPECT_TRUE(fs::is_regular_file(ordinary)) << ordinary;
}

TEST(DataFiles, AFileBesideTheExecutableWins) {
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "data" / "data_files_test";
  fs::create_directories(beside);
  std::ofstream(beside / "here.json") << "{}";
  const fs::path found = content::DataFile("data_files_test/here.json");
  fs::remove_all(beside);
  std::error_code notEmpty;
  fs::remove(beside.parent_path(), notEmpty);  // only if the test made it
  EXPECT_EQ(found, beside / "here.json");
}

}  // namespace
