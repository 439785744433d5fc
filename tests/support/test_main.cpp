// Test program entry: every test program gets its own empty data folder so
// stores never leak between programs or into the user's folder.
#include <gtest/gtest.h>

#include "engine/core/app_folders.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  auto dir = std::filesystem::temp_directory_path() /
             ("zookeeper-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  engine::SetApplicationName("zookeeper");
  testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return result;
}
