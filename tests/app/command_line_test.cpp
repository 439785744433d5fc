// The command line: good runs read every option; mistakes give one message
// that names what was wrong.
#include "app/runner/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsAHeadlessScriptedRun) {
  ParsedCommandLine p = ParseCommandLine({"--headless", "--scene", "Gameplay", "--seconds", "60",
                                          "--script", "walk.txt", "--seed", "7"});
  // ASSERT leaves the test on a failed parse, before seconds and seed are dereferenced below; a
  // refused line may not have set them.
  ASSERT_TRUE(p.Ok()) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.scene, "Gameplay");
  EXPECT_DOUBLE_EQ(*p.options.seconds, 60);
  EXPECT_EQ(p.options.scriptPath, "walk.txt");
  EXPECT_EQ(*p.options.seed, 7u);
}

TEST(CommandLine, ReadsTheLaunchLinkAndRefusesAnEmptyOne) {
  ParsedCommandLine p = ParseCommandLine({"--launch-link", "zookeeper://dinopark"});
  ASSERT_TRUE(p.Ok()) << p.error;
  EXPECT_EQ(p.options.launchLink, "zookeeper://dinopark");
  // The value is present but empty, so this is a different case from an option that ends the line
  // without a value.
  EXPECT_FALSE(ParseCommandLine({"--launch-link", ""}).Ok());
}

TEST(CommandLine, ReadsAWindowedScreenshotRun) {
  ParsedCommandLine p =
      ParseCommandLine({"--size", "720x1280", "--frames", "30", "--screenshot", "a.png"});
  ASSERT_TRUE(p.Ok()) << p.error;
  EXPECT_EQ(p.options.size.width, 720);
  EXPECT_EQ(p.options.size.height, 1280);
  EXPECT_EQ(*p.options.frames, 30);
  EXPECT_EQ(p.options.screenshotPath, "a.png");
  // This command line has no --shadows, so Auto here is the default; the two parses below cover
  // the explicit words.
  EXPECT_EQ(p.options.shadows, ShadowMode::Auto);
  EXPECT_EQ(ParseCommandLine({"--shadows", "on"}).options.shadows, ShadowMode::On);
  EXPECT_EQ(ParseCommandLine({"--shadows", "off"}).options.shadows, ShadowMode::Off);
}

TEST(CommandLine, PrefsKeepsItsWordsForThePrefsCommand) {
  // Everything after the leading word prefs is kept as it stands. Read as an ordinary option,
  // --weird would be refused as unknown.
  ParsedCommandLine p = ParseCommandLine({"prefs", "set", "--weird", "int", "3"});
  ASSERT_TRUE(p.Ok());
  EXPECT_TRUE(p.options.prefsCommand);
  EXPECT_EQ(p.options.prefsArgs, (std::vector<std::string>{"set", "--weird", "int", "3"}));
}

// One bad command line and a piece of the message it must produce; matching a piece leaves the
// rest of the wording free to change.
struct BadArgs {
  std::vector<std::string> args;
  std::string fragment;
};

class BadCommandLine : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadCommandLine, GivesOneClearMessage) {
  ParsedCommandLine p = ParseCommandLine(GetParam().args);
  ASSERT_FALSE(p.Ok());
  EXPECT_NE(p.error.find(GetParam().fragment), std::string::npos) << p.error;
  // The message must stay on one line, since the runner's error output is expected to be one line
  // per usage error.
  EXPECT_EQ(p.error.find('\n'), std::string::npos);
}

// The rows go from single words to combinations. Sizes must be two positive numbers within a
// limit, so 0x720 and 99999x720 both fail; frames must be whole and above 0. The last four rows
// hold options that are valid alone but not together: a headless run needs an end, frames and
// seconds exclude each other, and a screenshot needs a frame count and a drawn run.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadCommandLine,
    ::testing::Values(
        BadArgs{{"--fullscreen"}, "unknown option '--fullscreen'"},
        BadArgs{{"--headless", "Gameplay"}, "unknown option 'Gameplay'"},
        BadArgs{{"--scene"}, "--scene needs a value"}, BadArgs{{"--size", "1280"}, "not '1280'"},
        BadArgs{{"--size", "0x720"}, "not '0x720'"},
        BadArgs{{"--size", "1280x-720"}, "not '1280x-720'"},
        BadArgs{{"--size", "1280x720x24"}, "not '1280x720x24'"},
        BadArgs{{"--size", "99999x720"}, "not '99999x720'"},
        BadArgs{{"--size", "wide"}, "WIDTHxHEIGHT"},
        BadArgs{{"--frames", "10.5"}, "--frames wants a whole number"},
        BadArgs{{"--frames", "0"}, "--frames wants a whole number"},
        BadArgs{{"--seconds", "-2"}, "--seconds wants"},
        BadArgs{{"--seconds", "inf"}, "--seconds wants"}, BadArgs{{"--seed", "-1"}, "--seed wants"},
        BadArgs{{"--bench-frames", "x"}, "--bench-frames wants"},
        BadArgs{{"--shadows", "yes"}, "--shadows wants on, off or auto"},
        BadArgs{{"--headless"}, "--headless needs --frames"},
        BadArgs{{"--frames", "1", "--seconds", "1"}, "not both"},
        BadArgs{{"--headless", "--frames", "2", "--screenshot", "a.png"}, "cannot be combined"},
        BadArgs{{"--screenshot", "a.png"}, "--screenshot needs --frames"}));

}  // namespace
}  // namespace app
