// Settings of the outside world: a "name = value" file, the environment, and
// values set in code, with the file's bad lines reported and skipped.
#include "engine/services/service_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace {

using engine::ServiceSettings;

// ServiceSettings keeps its values in static state, so the fixture resets it before and after each
// test; otherwise values set by one test would leak into the next.
class ServiceSettingsTest : public ::testing::Test {
 protected:
  ServiceSettingsTest() {
    // The process id keeps test processes running side by side from writing to the same file.
    path = std::filesystem::temp_directory_path() / ("zk-settings-" + std::to_string(::getpid()));
    ServiceSettings::Reset();
  }
  ~ServiceSettingsTest() override {
    std::filesystem::remove(path);
    ServiceSettings::Reset();
    ::unsetenv("ZK_ADS_CONFIG_URL");
  }
  std::filesystem::path path;
};

TEST_F(ServiceSettingsTest, ReadsTheFileSkipsBadLinesAndLetsCodeOverride) {
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before LoadFile reads it.
  std::ofstream(path) << "# ad settings\n"
                         "applovin.sdk_key = abc=def \n"
                         "\n"
                         "no equals sign here\n"
                         "adnetwork.fill_percent=75\n";
  engine::LogCapture log;
  ASSERT_TRUE(ServiceSettings::LoadFile(path));
  // The comment and the blank line count too, which makes the line without an equals sign number
  // 4.
  EXPECT_EQ(log.Count("line 4"), 1);
  // Only the first equals sign splits a line, and the spaces around name and value are dropped.
  EXPECT_EQ(ServiceSettings::Get("applovin.sdk_key"), "abc=def");
  EXPECT_EQ(ServiceSettings::GetInt("adnetwork.fill_percent", 100), 75);
  EXPECT_EQ(ServiceSettings::GetInt("applovin.sdk_key", 5), 5) << "not a number";
  EXPECT_EQ(ServiceSettings::Get("missing", "fallback"), "fallback");
  ServiceSettings::Set("adnetwork.fill_percent", "10");
  EXPECT_EQ(ServiceSettings::GetInt("adnetwork.fill_percent", 100), 10);
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.text.find("abc=def"), std::string::npos) << "values are never logged";
}

TEST_F(ServiceSettingsTest, TheEnvironmentFillsWhatNothingElseSet) {
  ServiceSettings::LoadFile("/dev/null");
  ::setenv("ZK_ADS_CONFIG_URL", "https://example.com/ads.json", 1);
  // The dotted name is looked up as ZK_ADS_CONFIG_URL: upper case, dot to underscore, ZK_ in
  // front.
  EXPECT_TRUE(ServiceSettings::Has("ads.config_url"));
  EXPECT_EQ(ServiceSettings::Get("ads.config_url"), "https://example.com/ads.json");
  ServiceSettings::Set("ads.config_url", "");
  EXPECT_EQ(ServiceSettings::Get("ads.config_url"), "");
}

}  // namespace
