// The README's own script example (the booth upgrade) runs as written on a
// fresh store: read out of the README, played headless, and the booth bought.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/app_main.h"
#include "content/scene_registry.h"
#include "engine/prefs/preference_store.h"

namespace {

// The lines of the README's `printf '...' > buy.txt`, with its \n turned into line ends.
std::string ReadmeScript() {
  std::ifstream readme(std::filesystem::path(ZK_TEST_DATA_DIR) / "../../../README.md");
  std::string line;
  while (std::getline(readme, line)) {
    const auto start = line.find("printf '");
    const auto end = line.find("' > buy.txt");
    if (start == std::string::npos || end == std::string::npos) continue;
    std::string text = line.substr(start + 8, end - start - 8);
    for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
  }
  return {};
}

TEST(ReadmeExample, TheBoothUpgradeScriptRunsAsWritten) {
  const std::string script = ReadmeScript();
  ASSERT_FALSE(script.empty()) << "the README has no buy.txt example";
  const auto path = std::filesystem::path(::testing::TempDir()) / "buy.txt";
  std::ofstream(path) << script;
  engine::PreferenceStore::Current().DeleteAll();
  std::ostringstream out, err;
  app::AppEnvironment env;
  env.registerScenes = content::RegisterScenes;
  env.out = &out;
  env.err = &err;
  EXPECT_EQ(app::AppMain({"--headless", "--scene", "Gameplay", "--seconds", "12", "--script", path.string()}, env), 0)
      << err.str();
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt("ZooTicketBoothLevel"), 1);
}

}  // namespace
