// Level files are outside input: every fault is refused with one line naming
// the file and the field, and a good file reads into its values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/puzzle/puzzle_level_reader.h"

using namespace game::puzzle;

namespace {

// JSON text goes into the reader as a string, and the tests check either the level that comes out
// or the exact error line. One good text serves both the value test and the folder test, while a
// table of bad texts covers the refusals. The folder test writes real files to a temporary
// directory to see which ones are loaded and in what order. In the good text each tutorial swipe
// follows its piece's axis: right for the sheep at 90, up for the pig at 0.
const char* kGood = R"({"name": "Two", "size": {"x": 4, "y": 4}, "reward": 15,
  "pieces": [{"kind": "pig", "cell": {"x": 1, "y": 1}, "angle": 0},
             {"kind": "sheep", "cell": {"x": 1, "y": 0}, "angle": 90}],
  "obstacles": [{"kind": "rock", "cell": {"x": 3, "y": 3}, "angle": 0}],
  "tutorial": [{"piece": 1, "direction": "right"}, {"piece": 0, "direction": "up"}]})";

TEST(PuzzleLevelReader, ReadsAGoodFile) {
  std::string error;
  auto level = ReadPuzzleLevel(kGood, "two.json", &error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->name, "Two");
  EXPECT_EQ(level->size, (Cell{4, 4}));
  EXPECT_EQ(level->reward, 15);
  ASSERT_EQ(level->pieces.size(), 2u);
  EXPECT_EQ(level->pieces[1].kind, "sheep");
  EXPECT_EQ(level->pieces[1].angle, 90);
  ASSERT_EQ(level->tutorial.size(), 2u);
  EXPECT_EQ(level->tutorial[0].carId, 1);
  EXPECT_EQ(level->tutorial[0].direction, SwipeDirection::Right);
}

// Messages are compared as whole lines, so changing the wording in the reader means changing this
// table too.
struct BadCase {
  const char* text;
  const char* message;  // the whole line after "bad.json: "
};

// Some texts hold more than one fault, which fixes the order of the checks: with no size and an
// empty piece list, the size is reported, so name and size come before pieces. Footprints matter
// as well: a pig at cell (0, 3) with angle 0 also needs row 4, which a 4x4 board lacks, and one at
// (0, 0) also covers (0, 1).
const BadCase kBad[] = {
    {"not json", "(document): not JSON"},
    {"[]", "(document): not an object"},
    {R"({"size": {"x": 4, "y": 4}, "pieces": []})", "name: missing"},
    {R"({"name": "a", "pieces": []})", "size: missing"},
    {R"({"name": "a", "size": {"x": 1, "y": 4}, "pieces": []})", "size.x: 1 is outside 2..16"},
    {R"({"name": "a", "size": {"x": 4, "y": "4"}, "pieces": []})", "size.y: not a whole number"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}})", "pieces: missing"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": []})", "pieces: empty"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "dragon", "cell": {"x": 0, "y": 0}, "angle": 0}]})",
     "pieces[0].kind: unknown kind \"dragon\""},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 45}]})",
     "pieces[0].angle: 45 is not a quarter turn"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0}, "angle": 0}]})",
     "pieces[0].cell.y: missing"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 3}, "angle": 0}]})",
     "pieces[0].cell: the piece reaches outside the 4x4 board"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 0},
        {"kind": "pig", "cell": {"x": 0, "y": 1}, "angle": 0}]})",
     "pieces[1].cell: overlaps pieces[0]"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 0}],
        "obstacles": [{"kind": "rock", "cell": {"x": 0, "y": 1}, "angle": 0}]})",
     "obstacles[0].cell: overlaps pieces[0]"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 0}],
        "tutorial": [{"piece": 3, "direction": "up"}]})",
     "tutorial[0].piece: names piece 3 of 1"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 0}],
        "tutorial": [{"piece": 0, "direction": "left"}]})",
     "tutorial[0].direction: is across the piece's axis, so it cannot move"},
    {R"({"name": "a", "size": {"x": 4, "y": 4}, "pieces": [{"kind": "pig", "cell": {"x": 0, "y": 0}, "angle": 0}],
        "tutorial": [{"piece": 0, "direction": "sideways"}]})",
     "tutorial[0].direction: not one of left, up, right, down"},
};

TEST(PuzzleLevelReader, RefusesEachFaultNamingFileAndField) {
  for (const BadCase& c : kBad) {
    // A fresh string for each case keeps an earlier message from standing in for one that was
    // never written.
    std::string error;
    EXPECT_FALSE(ReadPuzzleLevel(c.text, "bad.json", &error)) << c.text;
    EXPECT_EQ(error, std::string("bad.json: ") + c.message);
  }
}

// The text is one byte over the limit and is not valid JSON either. Getting the size message shows
// that the length is checked before parsing.
TEST(PuzzleLevelReader, RefusesAnOversizedFile) {
  std::string error;
  EXPECT_FALSE(ReadPuzzleLevel(std::string(kMaxLevelFileBytes + 1, ' '), "big.json", &error));
  EXPECT_EQ(error, "big.json: (document): larger than 64 KiB");
}

TEST(PuzzleLevelReader, TheFolderSkipsBadFilesAndKeepsOrder) {
  const auto dir = std::filesystem::temp_directory_path() / "zk_puzzle_reader_test";
  // Files left by an interrupted run would change the count, so the folder is emptied first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so the contents are on
  // disk before the folder is read.
  std::ofstream(dir / "b.json") << kGood;
  std::ofstream(dir / "a.json") << "{ broken";
  std::ofstream(dir / "c.json") << kGood;
  std::ofstream(dir / "notes.txt") << "not a level";
  const auto levels = ReadPuzzleLevelFolder(dir);
  // Of four files, the broken one is skipped and the text file is not counted, leaving two in name
  // order.
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].file, "b.json");
  EXPECT_EQ(levels[1].file, "c.json");
  std::filesystem::remove_all(dir);
}

}  // namespace
