// puzzle_level_maker: draws random boards until one is solvable in the asked
// number of swipes, and prints it as a level file.
//   puzzle_level_maker NAME WIDTH HEIGHT ANIMALS OBSTACLES MIN_SWIPES SEED [BARRIERS [MIN_BLOCKED]]
// MIN_BLOCKED: how many animals may not leave at once, in either direction.
// With ZK_FREE_PLACEMENT=1 animals go anywhere (boards that need a bump to solve).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "game/puzzle/level_solver.h"
#include "game/puzzle/placement.h"

using namespace game::puzzle;

namespace {

// Whether the piece could leave the board from `r` along its axis with only
// the `taken` cells in the way.
bool PathClear(const CellRect& r, bool alongX, bool positive, Cell size, const std::vector<CellRect>& taken) {
  CellRect sweep = r;
  if (alongX) {
    if (positive) sweep.x1 = size.x - 1; else sweep.x0 = 0;
  } else {
    if (positive) sweep.y0 = 0; else sweep.y1 = size.y - 1;
  }
  for (const CellRect& t : taken)
    if (t.Overlaps(sweep) && !(t.x0 == r.x0 && t.y0 == r.y0 && t.x1 == r.x1 && t.y1 == r.y1)) return false;
  return true;
}

// Places pieces so that they can leave in the reverse order of placing:
// each new one has a way out past everything placed before it, so the board
// is solvable by construction and later pieces block the earlier ones.
bool freePlacement = false;

bool TryPlace(PuzzleLevel& level, std::vector<CellRect>& taken, std::vector<CellRect>& animals,
              const std::string& kind, ElementSize size, std::mt19937& rng, bool animal) {
  static constexpr int kAngles[] = {0, 90, 180, 270};
  for (int attempt = 0; attempt < 400; ++attempt) {
    PlacementRecord p;
    p.kind = kind;
    p.angle = kAngles[rng() % 4];
    p.position = {static_cast<int>(rng() % level.size.x), static_cast<int>(rng() % level.size.y)};
    const CellRect r = FootprintOf(size, p.position, p.angle, level.size.y);
    if (r.x0 < 0 || r.y0 < 0 || r.x1 >= level.size.x || r.y1 >= level.size.y) continue;
    bool free = true;
    for (const CellRect& t : taken) free = free && !t.Overlaps(r);
    if (!free) continue;
    if (animal && !freePlacement) {
      // Obstacles and barriers and every earlier animal must leave a way out.
      const bool alongX = LiesAlongX(p.angle);
      if (!PathClear(r, alongX, true, level.size, taken) && !PathClear(r, alongX, false, level.size, taken))
        continue;
      animals.push_back(r);
    }
    taken.push_back(r);
    (animal ? level.pieces : level.obstacles).push_back(p);
    return true;
  }
  return false;
}

int BlockedAtStart(const PuzzleLevel& level) {
  const GridPredictor board(level);
  int blocked = 0;
  for (int i = 0; i < board.PieceCount(); ++i) {
    bool leaves = false;
    for (bool positive : {true, false}) {
      GridPredictor::State after;
      leaves = leaves || board.Slide(board.Start(), i, board.Run(i, positive), after).outcome ==
                             SlideResult::Outcome::Exited;
    }
    blocked += leaves ? 0 : 1;
  }
  return blocked;
}

void Print(const PuzzleLevel& level) {
  auto list = [](const std::vector<PlacementRecord>& items) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const PlacementRecord& p = items[i];
      s += "    {\"kind\": \"" + p.kind + "\", \"cell\": {\"x\": " + std::to_string(p.position.x) +
           ", \"y\": " + std::to_string(p.position.y) + "}, \"angle\": " +
           std::to_string(p.angle) + "}" + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return s;
  };
  std::cout << "{\n  \"name\": \"" << level.name << "\",\n  \"size\": {\"x\": " << level.size.x
            << ", \"y\": " << level.size.y << "},\n  \"reward\": " << level.reward
            << ",\n  \"pieces\": [\n"
            << list(level.pieces) << "  ],\n  \"obstacles\": [\n"
            << list(level.obstacles) << "  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::cerr << "usage: puzzle_level_maker NAME WIDTH HEIGHT ANIMALS OBSTACLES MIN_SWIPES SEED "
                 "[BARRIERS [MIN_BLOCKED]]\n";
    return 2;
  }
  const int animals = std::stoi(argv[4]), obstacles = std::stoi(argv[5]);
  const int minSwipes = std::stoi(argv[6]);
  const int barriers = argc > 8 ? std::stoi(argv[8]) : 0;
  const int minBlocked = argc > 9 ? std::stoi(argv[9]) : 0;
  if (const char* free = std::getenv("ZK_FREE_PLACEMENT")) freePlacement = std::string(free) == "1";
  std::mt19937 rng(static_cast<unsigned>(std::stoul(argv[7])));
  const auto animalKinds = AnimalKinds();
  for (int attempt = 0; attempt < 20000; ++attempt) {
    PuzzleLevel level;
    level.name = argv[1];
    level.size = {std::stoi(argv[2]), std::stoi(argv[3])};
    level.reward = 10 + 5 * animals;
    std::vector<CellRect> taken, placedAnimals;
    bool ok = true;
    for (int i = 0; i < obstacles && ok; ++i) {
      const auto& kind = ObstacleKinds()[rng() % 2];
      ok = TryPlace(level, taken, placedAnimals, std::string(kind.kind), kind.Size, rng, false);
    }
    for (int i = 0; i < barriers && ok; ++i)
      ok = TryPlace(level, taken, placedAnimals, "barrier", FindObstacle("barrier")->Size, rng, false);
    for (int i = 0; i < animals && ok; ++i) {
      // Big animals only on big boards.
      const std::size_t kinds = level.size.x * level.size.y >= 36 ? animalKinds.size() : 4;
      const auto& kind = animalKinds[rng() % kinds];
      ok = TryPlace(level, taken, placedAnimals, std::string(kind.kind), kind.Size, rng, true);
    }
    if (!ok || BlockedAtStart(level) < minBlocked) continue;
    const Solution s = SolveLevel(level, 2'000'000);
    if (!s.solved || static_cast<int>(s.swipes.size()) < minSwipes) continue;
    Print(level);
    std::cerr << level.name << ": " << s.swipes.size() << " swipes after " << attempt + 1
              << " boards\n";
    return 0;
  }
  std::cerr << "no board found\n";
  return 1;
}
