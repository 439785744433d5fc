// An input script of 300,000 lines all due at the same moment: read, then
// played through one frame and released the next (goal: under 1 s in all).
#include <benchmark/benchmark.h>

#include <string>

#include "app/runner/input_script.h"
#include "app/runner/script_player.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

std::string SimultaneousLines(int count) {
  const char* verbs[] = {"key Space", "button Jump", "hold-key W for 0.5", "axis Horizontal 0.5"};
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string("at 0 ") + verbs[i % 4] + "\n";
  return text;
}

void ThreeHundredThousandSimultaneousLines(benchmark::State& state) {
  const std::string text = SimultaneousLines(300'000);
  engine::LogCapture quiet;  // keeps the benchmark's output readable
  for (auto _ : state) {
    app::InputScript script = app::ParseInputScript(text);
    engine::World world;
    app::ScriptPlayer player(std::move(script.commands));
    for (int frame = 0; frame < 40 && !player.Finished(); ++frame) {
      player.BeforeFrame(world, frame / 60.0);
      world.Tick(1.0f / 60);
    }
    benchmark::DoNotOptimize(player.Finished());
  }
}
BENCHMARK(ThreeHundredThousandSimultaneousLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
