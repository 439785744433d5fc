// Input scripts: every action reads into the command the player runs, and bad
// lines are reported with their line numbers while good lines still load.
#include "app/runner/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

// One script line and the command it should become. Actions that take no number or no duration
// expect 0 in those fields.
struct GoodLine {
  std::string text;
  ScriptAction action;
  double time;
  std::string name;
  float value;
  double duration;
};

class GoodScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, ReadsIntoOneCommand) {
  const GoodLine& c = GetParam();
  InputScript script = ParseInputScript(c.text);
  // The message after << is evaluated only when the check fails, so errors[0] is not touched for a
  // script without errors.
  ASSERT_TRUE(script.Ok()) << script.errors[0].message;
  ASSERT_EQ(script.commands.size(), 1u);
  const ScriptCommand& cmd = script.commands[0];
  EXPECT_EQ(cmd.action, c.action);
  EXPECT_DOUBLE_EQ(cmd.time, c.time);
  EXPECT_EQ(cmd.name, c.name);
  EXPECT_FLOAT_EQ(cmd.value, c.value);
  EXPECT_DOUBLE_EQ(cmd.duration, c.duration);
  EXPECT_EQ(cmd.line, 1);
}

// The Ticket Booth row has leading spaces, trailing spaces and a carriage return, as in a file
// with Windows line endings. The quotes keep the space inside the name and are not part of it.
INSTANTIATE_TEST_SUITE_P(
    Actions, GoodScriptLine,
    ::testing::Values(
        GoodLine{"at 1.5 press-button BuyButton", ScriptAction::PressUiButton, 1.5, "BuyButton", 0,
                 0},
        GoodLine{"at 2 hold-axis Vertical 1 for 3", ScriptAction::HoldAxis, 2, "Vertical", 1, 3},
        GoodLine{"at 0 axis Horizontal -0.5", ScriptAction::SetAxis, 0, "Horizontal", -0.5f, 0},
        GoodLine{"at 4 button Jump", ScriptAction::Button, 4, "Jump", 0, 0},
        GoodLine{"at 4 hold-button Run for 2.5", ScriptAction::HoldButton, 4, "Run", 0, 2.5},
        GoodLine{"at 4 key space", ScriptAction::Key, 4, "space", 0, 0},
        GoodLine{"at 4 hold-key W for 2", ScriptAction::HoldKey, 4, "W", 0, 2},
        GoodLine{"at 5 tap Crate", ScriptAction::Tap, 5, "Crate", 0, 0},
        GoodLine{"  at 5 tap \"Ticket Booth\"  \r", ScriptAction::Tap, 5, "Ticket Booth", 0, 0},
        GoodLine{"at 9 deep-link zookeeper://dinopark", ScriptAction::DeepLink, 9, "zookeeper://dinopark", 0, 0}));

// Kept out of the table because a drag carries a second number, value2, which GoodLine has no
// field for. With one of the two movements missing the line is refused, not read as 0.
TEST(InputScript, ADragReadsItsMovementAndDuration) {
  InputScript script = ParseInputScript("at 6 drag Crate 120 -40 for 0.5");
  ASSERT_TRUE(script.Ok()) << script.errors[0].message;
  const ScriptCommand& drag = script.commands.at(0);
  EXPECT_EQ(drag.action, ScriptAction::Drag);
  EXPECT_EQ(drag.name, "Crate");
  EXPECT_FLOAT_EQ(drag.value, 120);
  EXPECT_FLOAT_EQ(drag.value2, -40);
  EXPECT_DOUBLE_EQ(drag.duration, 0.5);
  EXPECT_FALSE(ParseInputScript("at 6 drag Crate 120 for 0.5").Ok());
}

// A bare digit means the key in the number row, so 7 becomes Alpha7, and f12 in lower case still
// finds F12.
TEST(InputScript, KeysResolveToEngineKeys) {
  InputScript script =
      ParseInputScript("at 0 key LeftShift\nat 0 hold-key 7 for 1\nat 0 key f12\n");
  ASSERT_TRUE(script.Ok());
  EXPECT_EQ(script.commands[0].key, engine::Key::LeftShift);
  EXPECT_EQ(script.commands[1].key, engine::Key::Alpha7);
  EXPECT_EQ(script.commands[2].key, engine::Key::F12);
}

TEST(InputScript, SkipsCommentsAndBlankLinesAndSortsByTimeKeepingFileOrderOnTies) {
  InputScript script = ParseInputScript(
      "# a walk\n"
      "\n"
      "at 3 button Jump\n"
      "at 1 button A\n"
      "at 3 button B\n");
  ASSERT_TRUE(script.Ok());
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].name, "A");
  EXPECT_EQ(script.commands[1].name, "Jump");
  EXPECT_EQ(script.commands[2].name, "B");
  EXPECT_EQ(script.commands[1].line, 3);
}

struct BadLine {
  std::string text;
  std::string fragment;  // part of the message
};

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, IsReportedOnItsLineAndTheRestStillLoads) {
  const BadLine& c = GetParam();
  InputScript script = ParseInputScript("at 0 button Jump\n" + c.text + "\nat 1 tap Crate\n");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors[0].line, 2);
  EXPECT_NE(script.errors[0].message.find(c.fragment), std::string::npos)
      << script.errors[0].message;
  EXPECT_EQ(script.commands.size(), 2u);
}

// Some rows look like numbers and still fail: nan is not a usable time, and 1e39 and -4e38 fit a
// double but pass the float limit of about 3.4e38. A duration must be above 0, although a start
// time of 0 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadScriptLine,
    ::testing::Values(BadLine{"press-button BuyButton", "expected 'at SECONDS"},
                      BadLine{"at soon button Jump", "'soon' is not a time"},
                      BadLine{"at -1 button Jump", "'-1' is not a time"},
                      BadLine{"at 1", "expected 'at SECONDS"},
                      BadLine{"at 1 jump", "unknown action 'jump'"},
                      BadLine{"at 1 wave Jump", "unknown action 'wave'"},
                      BadLine{"at 1 hold-axis Vertical 1", "hold-axis AXIS VALUE for SECONDS"},
                      BadLine{"at 1 hold-axis Vertical fast for 2", "'fast' is not a number"},
                      BadLine{"at 1 hold-axis Vertical 1 for 0", "not a duration above 0"},
                      BadLine{"at 1 hold-button Run during 2", "hold-button NAME for SECONDS"},
                      BadLine{"at 1 button Jump Run", "expected 'button NAME'"},
                      BadLine{"at 1 key Banana", "unknown key 'Banana'"},
                      BadLine{"at 1 tap \"Ticket Booth", "quote that is not closed"},
                      BadLine{"at 1 tap \"\"", "empty name"},
                      BadLine{"at nan button Jump", "is not a time"},
                      BadLine{"at 1 axis Horizontal 1e39", "beyond the range of a float"},
                      BadLine{"at 1 drag Crate 1 -4e38 for 1", "beyond the range of a float"}));

TEST(InputScript, AMissingFileIsOneError) {
  InputScript script = LoadInputScript("/nonexistent/walk.txt");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors[0].line, 0);
}

// Refused whole and at once: nothing that never ends is read to its end.
TEST(InputScript, AFolderAnEndlessFileAndAnOversizedOneAreRefusedUpFront) {
  const std::string big = ::testing::TempDir() + "/zk-big-script.txt";
  {
    // The surrounding block closes the stream before the file is loaded, so no part is left in a
    // buffer. Binary mode keeps each newline one byte, in step with the count below.
    std::ofstream file(big, std::ios::binary);
    const std::string line = "at 1 button Jump # " + std::string(1000, 'x') + "\n";
    // Running while written <= the limit leaves the file just past it. Each line is 1020 bytes and
    // valid on its own, its padding being a comment, so size is the one reason to refuse the file.
    for (std::size_t written = 0; written <= kMaxScriptBytes; written += line.size()) file << line;
  }
  struct Case {
    std::string path;
    const char* says;
  };
  // /dev/zero is a Unix device that supplies zero bytes without end; a loader that read up to the
  // end of the file would hang here.
  for (const Case& c : {Case{::testing::TempDir(), "folder"}, Case{"/dev/zero", "larger than 16 MB"},
                        Case{big, "larger than 16 MB"}}) {
    InputScript script = LoadInputScript(c.path);
    ASSERT_EQ(script.errors.size(), 1u) << c.path;
    EXPECT_NE(script.errors[0].message.find(c.says), std::string::npos) << script.errors[0].message;
    EXPECT_TRUE(script.commands.empty());
  }
  std::filesystem::remove(big);
}

// The <= writes one line more than the limit. Every line is a bare comment of two bytes, so
// nothing is wrong with the text except the number of lines, and the refusal must be one error,
// not one for each line.
TEST(InputScript, MoreThanAMillionLinesAreRefusedWhole) {
  std::string text;
  for (long i = 0; i <= kMaxScriptLines; ++i) text += "#\n";
  InputScript script = ParseInputScript(text);
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_NE(script.errors[0].message.find("more than 1000000 lines"), std::string::npos);
}

}  // namespace
}  // namespace app
