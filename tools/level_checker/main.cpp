// puzzle_level_checker: reads level files, checks every field, proves each
// level solvable with the grid predictor and prints its fewest swipes.
//   puzzle_level_checker [--script solve.txt] [--verbose] LEVEL.json...
// Exits 1 naming the file and the reason when any level is refused or
// unsolvable; --script writes the input script that plays the solutions.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/puzzle/level_flow_timing.h"
#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_level_reader.h"
#include "level_checker/solve_script.h"

using namespace game::puzzle;

namespace {

// Bad arguments exit with 2, which keeps them apart from the 1 that a failed level or an
// unwritable script gives.
int Usage() {
  std::cerr << "usage: puzzle_level_checker [--script FILE] [--verbose] LEVEL.json...\n";
  return 2;
}

// The swipe holds only a piece index, so `level` must be the one it was solved for; another level
// could give the wrong kind or be read past its pieces.
std::string Describe(const PuzzleLevel& level, const Swipe& s) {
  return PieceObjectName(s.piece) + " (" + level.pieces[s.piece].kind + ") " +
         std::string(RunDirectionName(s.run));
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptPath;
  bool verbose = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--script") {
      // Steps onto the option's value so the loop doesn't take it for a level file; when --script
      // comes last there is no value and usage is printed.
      if (++i >= argc) return Usage();
      scriptPath = argv[i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) return Usage();

  int failures = 0;
  std::vector<PuzzleLevel> levels;
  std::vector<Solution> solutions;
  for (const std::string& file : files) {
    std::string error;
    auto level = ReadPuzzleLevelFile(file, &error);
    // A refused file is counted and skipped, so one run still reports on the files after it.
    if (!level) {
      std::cout << "REFUSED " << error << "\n";
      ++failures;
      continue;
    }
    Solution solution = SolveLevel(*level);
    if (!solution.solved) {
      std::cout << "UNSOLVABLE " << level->file << ": " << solution.why << "\n";
      ++failures;
      continue;
    }
    std::cout << level->file << ": \"" << level->name << "\" " << level->size.x << "x"
              << level->size.y << ", " << level->pieces.size() << " animals, fewest swipes "
              << solution.swipes.size() << " (" << solution.statesSeen << " states)\n";
    // Has to come before the moves below, which give up the contents of the level and the
    // solution.
    if (verbose)
      for (const Swipe& s : solution.swipes) std::cout << "    " << Describe(*level, s) << "\n";
    // Both lists grow together, so the same index means the same level in each; failed levels
    // enter neither.
    levels.push_back(std::move(*level));
    solutions.push_back(std::move(solution));
  }
  // Runs even after failures; the script then covers just the solved levels.
  if (!scriptPath.empty()) {
    std::ofstream out(scriptPath);
    tools::WriteSolveScript(out, levels, solutions);
    if (!out) {
      std::cerr << "cannot write " << scriptPath << "\n";
      return 1;
    }
  }
  if (failures) {
    std::cout << failures << " of " << files.size() << " levels failed\n";
    return 1;
  }
  std::cout << files.size() << " levels, all solvable\n";
  return 0;
}
