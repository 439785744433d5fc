// A bad zoo file stops the zoo before anything of it is built: one line names
// the file, the field and what is wrong, and the game exits with code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/app_main.h"
#include "content/zoo/zoo_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "support/game_fixture.h"

namespace {

// Writes broken zoo files to the temporary folder, registers scenes that build from them, and
// checks how loading fails. The fixture tests load the scene in a world of their own and look at
// the log, the scene's root objects and the exit request. The last test takes the same kind of
// scene through AppMain to see the failure become the process's exit code. LogCapture has to be
// alive before the load, since the error is logged while the scene is built.
std::filesystem::path WriteZoo(const std::string& name, const std::string& text) {
  auto path = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(path) << text;
  return path;
}

// The test zoo with its first paddock priced below zero.
std::filesystem::path NegativePriceZoo() {
  std::ifstream in(ZK_TEST_DATA_DIR "/dino_test_zoo.json");
  std::ostringstream text;
  text << in.rdbuf();
  std::string zoo = text.str();
  // 12 is the length of the text being replaced, and only its first occurrence changes. The test
  // file must keep this exact spacing and price: with no match, find gives npos and replace
  // throws.
  zoo.replace(zoo.find("\"price\": 800"), 12, "\"price\": -800");
  return WriteZoo("negative_price.json", zoo);
}

void RegisterZoo(engine::SceneManager& scenes, const std::filesystem::path& path) {
  // The path is captured by value because the builder runs later, when the scene is loaded.
  // Messages carry the name "bad.json" passed here, not the path on disk.
  scenes.Register("DinoPark", [path](engine::Scene& scene) {
    content::zoo::BuildZooSceneFromFile(scene, path, "bad.json");
  });
}

class BadZooFile : public testing_support::GameTest {};

TEST_F(BadZooFile, IsReportedOnceAndNothingOfTheZooIsBuilt) {
  RegisterZoo(world.Scenes(), NegativePriceZoo());
  engine::LogCapture log;
  // Loading succeeds even with a bad file; the failure shows in the scene's error count and in the
  // world's request to quit.
  ASSERT_TRUE(world.Scenes().LoadScene("DinoPark"));
  RunFrames(1);
  engine::Scene* scene = world.Scenes().GetSceneByName("DinoPark");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->DataErrorCount(), 1);
  EXPECT_TRUE(log.Contains("scene 'DinoPark': bad.json: enclosures[0].price: -800 is negative"));
  EXPECT_TRUE(scene->RootObjects().empty());
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_EQ(world.ExitCode(), 1);
}

TEST_F(BadZooFile, MadeForAnotherSceneIsRefused) {
  // The same file names 'DinoPark' as its gameplay scene, so registering it under another name is
  // enough to have it refused.
  world.Scenes().Register("Gameplay1", [](engine::Scene& scene) {
    content::zoo::BuildZooSceneFromFile(scene, ZK_TEST_DATA_DIR "/dino_test_zoo.json", "dino_test_zoo.json");
  });
  engine::LogCapture log;
  ASSERT_TRUE(world.Scenes().LoadScene("Gameplay1"));
  RunFrames(1);
  EXPECT_TRUE(log.Contains("dino_test_zoo.json: scenes.gameplay: 'DinoPark' is not this scene"));
  EXPECT_TRUE(world.Scenes().GetSceneByName("Gameplay1")->RootObjects().empty());
}

TEST(BadZooFileRun, EndsTheGameWithExitCodeOne) {
  // The text breaks off after the comma, its 20th byte, so the parser reports byte 21, just past
  // the end.
  const auto path = WriteZoo("not_json.json", "{\"type\": \"Jurrasic\",");
  std::ostringstream out, err;
  app::AppEnvironment env;
  env.registerScenes = [path](engine::SceneManager& scenes) { RegisterZoo(scenes, path); };
  env.out = &out;
  env.err = &err;
  engine::LogCapture log;
  // Five seconds are asked for, but the scene's own request to quit ends the run and decides the
  // exit code.
  int code = app::AppMain({"--headless", "--scene", "DinoPark", "--seconds", "5"}, env);
  EXPECT_EQ(code, 1) << out.str() << err.str();
  EXPECT_TRUE(log.Contains("bad.json: not valid JSON near byte 21"));
  EXPECT_NE(out.str().find("the scene ended the run with exit code 1"), std::string::npos) << out.str();
}

}  // namespace
