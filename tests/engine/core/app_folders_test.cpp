// The application's folders follow the base-directory rules under the name
// the app gives itself; without a name there are none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/app_folders.h"

namespace {

namespace fs = std::filesystem;

// Sets the variables for one test and puts everything back after it.
class AppFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    savedName_ = engine::ApplicationName();
    ::setenv("HOME", "/home/keeper", 1);
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    engine::SetApplicationName(savedName_);
  }
  std::map<std::string, std::optional<std::string>> saved_;
  std::string savedName_;
};

TEST_F(AppFolders, TheAppsNameNamesBothFolders) {
  engine::SetApplicationName("seaside");
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);  // ignored: not absolute
  EXPECT_EQ(engine::UserDataFolder(), fs::path("/data/seaside"));
  EXPECT_EQ(engine::UserConfigFolder(), fs::path("/home/keeper/.config/seaside"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::UserDataFolder(), fs::path("/home/keeper/.local/share/seaside"));
}

TEST_F(AppFolders, WithoutANameThereAreNoFolders) {
  engine::SetApplicationName("");
  EXPECT_TRUE(engine::UserDataFolder().empty());
  EXPECT_TRUE(engine::UserConfigFolder().empty());
}

}  // namespace
