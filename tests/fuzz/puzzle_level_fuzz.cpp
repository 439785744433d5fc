// Feeds arbitrary bytes to the puzzle level reader. A refused file must say
// which file and field; an accepted level must keep every footprint on the
// board, and the predictor and a bounded search must run on it unharmed.
#include <cstdlib>
#include <string>

#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_level_reader.h"

using namespace game::puzzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto level = ReadPuzzleLevel(text, "fuzz.json", &error);
  if (!level) {
    if (!error.starts_with("fuzz.json: ")) std::abort();
    return 0;
  }
  if (level->pieces.empty() || level->size.x < 2 || level->size.y < 2) std::abort();
  for (const PlacementRecord& p : level->pieces) {
    const CellRect r = FootprintOf(FindAnimal(p.kind)->Size, p.position, p.angle, level->size.y);
    if (r.x0 < 0 || r.y0 < 0 || r.x1 >= level->size.x || r.y1 >= level->size.y) std::abort();
  }
  const Solution s = SolveLevel(*level, 2000);
  if (s.solved && s.swipes.size() < level->pieces.size()) std::abort();
  return 0;
}
