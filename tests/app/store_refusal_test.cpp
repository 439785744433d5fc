// A run whose progress cannot be kept does not start, says so, and leaves the
// store alone; --no-save plays anyway on what the store held and writes
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/runner/app_main.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preference_store.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// Runs the whole app headless against a preference store planted in a temporary folder, then
// judges it by exit code, captured output and what is left on disk. The store is shared through
// static calls, so a test opens it with OpenAt before Run, and the app finds that one. TearDown
// resets it before deleting the folder it lives in.
class StoreRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    folder = fs::path(::testing::TempDir()) / ("zk-refusal-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    PreferenceStore::Reset();
    fs::remove_all(folder);
  }
  int Run(std::vector<std::string> args) {
    AppEnvironment env;
    env.registerScenes = [](engine::SceneManager& scenes) {
      scenes.Register("Yard", [](engine::Scene& scene) { scene.CreateGameObject("Ground"); });
    };
    env.out = &out;
    env.err = &err;
    return AppMain(args, env);
  }
  fs::path folder;
  std::ostringstream out, err;
};

TEST_F(StoreRefusal, AStoreThatCannotBeUsedEndsTheRunWithExitCode1) {
  const fs::path inTheWay = folder / "prefs.sqlite";
  // A directory sitting at the database's path cannot be opened as a file, whatever rights the
  // user running the tests has.
  fs::create_directory(inTheWay);
  PreferenceStore::OpenAt(inTheWay);
  EXPECT_EQ(Run({"--headless", "--frames", "3"}), 1);
  EXPECT_NE(err.str().find("--no-save"), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("ran"), std::string::npos) << "no frame may run";
  EXPECT_TRUE(fs::is_directory(inTheWay));
}

TEST_F(StoreRefusal, NoSavePlaysOnWhatTheStoreHeldAndWritesNothing) {
  const fs::path path = folder / "prefs.sqlite";
  PreferenceStore::OpenAt(path).SetInt("Duzivari", 40);
  // Dropping the writing store and opening the path again means the 40 read after the run has come
  // from the file.
  PreferenceStore::Reset();
  PreferenceStore::OpenAt(path);
  EXPECT_EQ(Run({"--headless", "--frames", "3", "--no-save"}), 0) << err.str();
  EXPECT_NE(err.str().find("keeps no progress"), std::string::npos);
  EXPECT_EQ(PreferenceStore::Current().GetInt("Duzivari"), 40);
  // The 99 goes to the store the run left current; a second store opened on the same path still
  // reads 40, so the file was not touched.
  PreferenceStore::Current().SetInt("Duzivari", 99);
  PreferenceStore::Reset();
  EXPECT_EQ(PreferenceStore(path).GetInt("Duzivari"), 40);
}

}  // namespace
}  // namespace app
