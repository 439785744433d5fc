// Puzzle costs: the level checker's search on the hardest shipped level (the
// one whose proof visits the most states), and one physics frame of the fullest board
// with animals running into each other through real physics contacts.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/data_files.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/puzzle/level_solver.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "game/puzzle/puzzle_level_reader.h"

namespace {

using namespace game::puzzle;

std::vector<PuzzleLevel> Levels() {
  engine::Log::SetEnabled(false);
  return ReadPuzzleLevelFolder(content::DataFile("puzzle"));
}

void SearchOfTheHardestLevel(benchmark::State& state) {
  const auto levels = Levels();
  const PuzzleLevel* hardest = nullptr;
  std::size_t most = 0;
  for (const PuzzleLevel& level : levels)
    if (const std::size_t seen = SolveLevel(level).statesSeen; seen >= most) {
      most = seen;
      hardest = &level;
    }
  if (!hardest) return state.SkipWithError("no levels");
  state.SetLabel(hardest->file + ", " + std::to_string(most) + " states");
  for (auto _ : state) benchmark::DoNotOptimize(SolveLevel(*hardest).swipes.size());
}
BENCHMARK(SearchOfTheHardestLevel)->Unit(benchmark::kMillisecond);

void FrameOfTheFullestBoard(benchmark::State& state) {
  auto levels = Levels();
  auto fullest = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
    return a.pieces.size() + a.obstacles.size() < b.pieces.size() + b.obstacles.size();
  });
  if (fullest == levels.end()) return state.SkipWithError("no levels");
  state.SetLabel(fullest->file + ", " + std::to_string(fullest->pieces.size()) + " animals");
  engine::PreferenceStore::OpenInMemory();
  engine::World world;
  auto* layer = world.CreateGameObject("LevelLayer").AddComponent<PuzzleLevelLayer>();
  layer->levels = {*fullest};
  layer->Initialise();
  world.Tick(1.0f / 60);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 40 == 0) {
      state.PauseTiming();
      layer->ShowLevel(0, ShowMode::Plain);
      world.Tick(1.0f / 60);
      // Half the animals set off at once, each both ways in turn.
      for (int i = 0; i < static_cast<int>(layer->Pieces().size()); i += 2)
        if (MovableController* m = layer->Piece(i)) {
          const float way = frame % 80 ? 100.0f : -100.0f;
          m->TryMove({way, way});
        }
      state.ResumeTiming();
    }
    world.Tick(0.02f);  // exactly one physics step
  }
  engine::PreferenceStore::Reset();
}
BENCHMARK(FrameOfTheFullestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
