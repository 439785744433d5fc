/*
 * Turns level files into PuzzleLevel values, or refuses them with the first fault met. A folder is
 * read file by file, each file becomes text, and LevelReader walks the parsed JSON, filling the
 * level as it checks. Later checks lean on earlier ones: the layout needs the board size and known
 * kinds, and the tutorial needs the list of pieces. A level that fails halfway is dropped, so
 * callers do not see a partly filled one.
 */
#include "game/puzzle/puzzle_level_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "game/puzzle/placement.h"
#include "game/puzzle/puzzle_catalogue.h"

namespace game::puzzle {

namespace {

using nlohmann::json;

// The first fault found, as "FIELD: what".
struct Fault {
  std::string field, what;
};

// Each check returns true or goes through Fail, which lets them be chained with && and stop at the
// first fault. The fault sticks, so each document needs a new reader.
class LevelReader {
 public:
  std::optional<Fault> fault;

  // Returns false in all cases so that a check can report and leave in one statement. Later faults
  // do not replace the first.
  bool Fail(std::string field, std::string what) {
    if (!fault) fault = Fault{std::move(field), std::move(what)};
    return false;
  }

  // Both bounds are allowed values. The reported path is "size.x" for a nested field and plain
  // "reward" when the field prefix is empty.
  bool Int(const json& obj, const std::string& field, const char* name, int lo, int hi,
           int& out) {
    auto it = obj.find(name);
    const std::string where = field.empty() ? name : field + "." + name;
    if (it == obj.end()) return Fail(where, "missing");
    // A number written as 3.0 is refused too, since the JSON library stores it as a floating-point
    // value.
    if (!it->is_number_integer()) return Fail(where, "not a whole number");
    // Read wide and narrowed only after the range test: 5000000000 does not fit an int, and here
    // it is reported as out of range.
    const auto v = it->get<std::int64_t>();
    if (v < lo || v > hi)
      return Fail(where, std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                             std::to_string(hi));
    out = static_cast<int>(v);
    return true;
  }

  bool CellAt(const json& obj, const std::string& field, const char* name, int lo, int hi,
              Cell& out) {
    auto it = obj.find(name);
    const std::string where = field + "." + name;
    if (it == obj.end()) return Fail(where, "missing");
    if (!it->is_object()) return Fail(where, "not an object with x and y");
    return Int(*it, where, "x", lo, hi, out.x) && Int(*it, where, "y", lo, hi, out.y);
  }

  // Reads pieces and obstacles alike; the flag `animals` chooses the catalogue in which the kind
  // is looked up.
  bool Placements(const json& doc, const char* name, bool required, std::size_t max,
                  bool animals, std::vector<PlacementRecord>& out) {
    auto it = doc.find(name);
    // An absent optional list is fine and leaves `out` empty. An empty list is a fault only where
    // the list is required, so a level may have no obstacles but not no pieces.
    if (it == doc.end()) return required ? Fail(name, "missing") : true;
    if (!it->is_array()) return Fail(name, "not a list");
    if (required && it->empty()) return Fail(name, "empty");
    if (it->size() > max) return Fail(name, "more than " + std::to_string(max) + " entries");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& e = (*it)[i];
      const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(field, "not an object");
      PlacementRecord p;
      auto kind = e.find("kind");
      if (kind == e.end()) return Fail(field + ".kind", "missing");
      if (!kind->is_string()) return Fail(field + ".kind", "not text");
      p.kind = kind->get<std::string>();
      // Layout dereferences the catalogue entry without a check, so an unknown kind must be
      // stopped here.
      if (animals ? !FindAnimal(p.kind) : !FindObstacle(p.kind))
        return Fail(field + ".kind", "unknown kind \"" + p.kind + "\"");
      // This range, -16 to 32, only bounds the numbers. Whether the piece lies on the board is
      // decided in Layout from its whole footprint.
      if (!CellAt(e, field, "cell", -kMaxBoardCells, 2 * kMaxBoardCells, p.position)) return false;
      if (!Int(e, field, "angle", -270, 270, p.angle)) return false;
      // The range alone would let 45 through.
      if (!IsAllowedAngle(p.angle))
        return Fail(field + ".angle", std::to_string(p.angle) + " is not a quarter turn");
      out.push_back(std::move(p));
    }
    return true;
  }

  static SwipeDirection DirectionNamed(const std::string& text, bool& ok) {
    ok = true;
    if (text == "left") return SwipeDirection::Left;
    if (text == "up") return SwipeDirection::Up;
    if (text == "right") return SwipeDirection::Right;
    if (text == "down") return SwipeDirection::Down;
    // The caller must look at `ok`; the direction returned with a failure means nothing. The names
    // are case-sensitive.
    ok = false;
    return SwipeDirection::Up;
  }

  // Must run after the pieces have been read, as each step is checked against them.
  bool Tutorial(const json& doc, PuzzleLevel& level) {
    auto it = doc.find("tutorial");
    if (it == doc.end()) return true;
    if (!it->is_array()) return Fail("tutorial", "not a list");
    if (it->size() > kMaxTutorialSteps) return Fail("tutorial", "more than " + std::to_string(kMaxTutorialSteps) + " steps");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& e = (*it)[i];
      const std::string field = "tutorial[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(field, "not an object");
      TutorialStepData step;
      if (!Int(e, field, "piece", 0, kMaxPieces, step.carId)) return false;
      // Numbers start at 0, so with 3 pieces the highest valid one is 2. Passing this test also
      // makes the lookup by carId further down valid.
      if (step.carId >= static_cast<int>(level.pieces.size()))
        return Fail(field + ".piece", "names piece " + std::to_string(step.carId) + " of " +
                                          std::to_string(level.pieces.size()));
      auto dir = e.find("direction");
      if (dir == e.end()) return Fail(field + ".direction", "missing");
      // Asking a JSON value of another type for text would throw, so the type is tested before the
      // text is fetched.
      bool ok = dir->is_string();
      if (ok) step.direction = DirectionNamed(dir->get<std::string>(), ok);
      if (!ok) return Fail(field + ".direction", "not one of left, up, right, down");
      // A piece moves along its own axis only. A step across it would ask for a swipe that cannot
      // succeed.
      const bool alongX = LiesAlongX(level.pieces[step.carId].angle);
      const bool sideways =
          step.direction == SwipeDirection::Left || step.direction == SwipeDirection::Right;
      if (alongX != sideways)
        return Fail(field + ".direction", "is across the piece's axis, so it cannot move");
      level.tutorial.push_back(step);
    }
    return true;
  }

  // Every footprint inside the board and no two of them on one cell.
  bool Layout(const PuzzleLevel& level) {
    struct Taken {
      CellRect rect;
      std::string field;
    };
    // Shared by both calls of `place`, so obstacles are compared with the pieces as well as with
    // each other.
    std::vector<Taken> taken;
    auto place = [&](const std::vector<PlacementRecord>& list, const char* name, bool animals) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        const PlacementRecord& p = list[i];
        const ElementSize size = animals ? FindAnimal(p.kind)->Size : FindObstacle(p.kind)->Size;
        const CellRect r = FootprintOf(size, p.position, p.angle, level.size.y);
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        // The rectangle's far corner is itself a covered cell, hence >=: on a board 6 wide, x1 may
        // be 5 at most.
        if (r.x0 < 0 || r.y0 < 0 || r.x1 >= level.size.x || r.y1 >= level.size.y)
          return Fail(field + ".cell", "the piece reaches outside the " +
                                           std::to_string(level.size.x) + "x" +
                                           std::to_string(level.size.y) + " board");
        // Comparing each pair is cheap enough here: 40 pieces and 64 obstacles make at most 5356
        // pairs.
        for (const Taken& t : taken)
          if (t.rect.Overlaps(r)) return Fail(field + ".cell", "overlaps " + t.field);
        taken.push_back({r, field});
      }
      return true;
    };
    // Pieces go first, so a clash between an animal and an obstacle is reported on the obstacle.
    return place(level.pieces, "pieces", true) && place(level.obstacles, "obstacles", false);
  }

  bool Read(const json& doc, PuzzleLevel& level) {
    if (!doc.is_object()) return Fail("(document)", "not an object");
    auto name = doc.find("name");
    if (name == doc.end()) return Fail("name", "missing");
    // The type test stands first because fetching text from another type would throw.
    if (!name->is_string() || name->get<std::string>().empty())
      return Fail("name", "not a non-empty text");
    level.name = name->get<std::string>();
    if (level.name.size() > 64) return Fail("name", "longer than 64 characters");
    auto size = doc.find("size");
    if (size == doc.end()) return Fail("size", "missing");
    if (!size->is_object()) return Fail("size", "not an object with x and y");
    if (!Int(*size, "size", "x", 2, kMaxBoardCells, level.size.x) ||
        !Int(*size, "size", "y", 2, kMaxBoardCells, level.size.y))
      return false;
    // Without a reward field the level keeps the default of PuzzleLevel; a field that is present
    // must be valid.
    if (doc.contains("reward") && !Int(doc, "", "reward", 0, kMaxReward, level.reward))
      return false;
    // The order matters: Layout and Tutorial use the lists that the two Placements calls fill, and
    // && keeps them from running on a failed list.
    return Placements(doc, "pieces", true, kMaxPieces, true, level.pieces) &&
           Placements(doc, "obstacles", false, kMaxObstacles, false, level.obstacles) &&
           Layout(level) && Tutorial(doc, level);
  }
};

}  // namespace

std::optional<PuzzleLevel> ReadPuzzleLevel(std::string_view text, std::string_view file,
                                           std::string* error) {
  // `error` may be null; the level is refused all the same.
  auto refuse = [&](const std::string& field, const std::string& what) {
    if (error) *error = std::string(file) + ": " + field + ": " + what;
    return std::nullopt;
  };
  if (text.size() > kMaxLevelFileBytes) return refuse("(document)", "larger than 64 KiB");
  // The last argument turns exceptions off, so broken text gives a discarded value, which is
  // tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return refuse("(document)", "not JSON");
  PuzzleLevel level;
  level.file = std::string(file);
  LevelReader reader;
  // Each path on which Read returns false has gone through Fail, so the fault is set here.
  if (!reader.Read(doc, level)) return refuse(reader.fault->field, reader.fault->what);
  return level;
}

std::optional<PuzzleLevel> ReadPuzzleLevelFile(const std::filesystem::path& path,
                                               std::string* error) {
  const std::string file = path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = file + ": (document): cannot be opened";
    return std::nullopt;
  }
  // Room for one byte more than allowed: a file that is too large fills all 65537 bytes and fails
  // the size test in ReadPuzzleLevel, without being read to its end.
  std::string text(kMaxLevelFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts the buffer to the bytes that were read; the zeros left behind would otherwise be parsed
  // as text.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return ReadPuzzleLevel(text, file, error);
}

std::vector<PuzzleLevel> ReadPuzzleLevelFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that cannot be opened gives no entries instead of throwing; the
  // error is logged and the list comes back empty.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) engine::Log::Error("puzzle levels: cannot read " + folder.string() + ": " + ec.message());
  // Directory order is unspecified, and a level's place in this list is its index. Names compare
  // as text, so "level10" sorts before "level2".
  std::sort(files.begin(), files.end());
  std::vector<PuzzleLevel> levels;
  for (const auto& path : files) {
    std::string error;
    if (auto level = ReadPuzzleLevelFile(path, &error))
      levels.push_back(std::move(*level));
    else
      engine::Log::Error("puzzle level skipped: " + error);
  }
  return levels;
}

}  // namespace game::puzzle
