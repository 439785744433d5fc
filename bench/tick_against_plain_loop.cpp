// What a frame's ticks cost over the work they do: N components whose Update
// integrates a little motion with Time::DeltaTime(), next to a plain loop over
// the same work, timed in turn in each iteration (ratio = engine / plain). And
// what a frame costs per routine when N routines loop on staggered timers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/world.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Mover {
  float velocity = 0, position = 0, target = 1;
  void Step(float dt) {
    velocity += (target - velocity) * 5.0f * dt;
    position += velocity * dt;
    if (position > 100) position = 0;
  }
};

struct MoverComponent : engine::Component {
  Mover mover;
  void Update() override { mover.Step(engine::Time::DeltaTime()); }
};

// The plain loop reads the step once per object too, from a value the
// compiler cannot hoist, as a component reading the clock would.
void PlainLoop(std::vector<Mover>& movers, const volatile float& step) {
  for (Mover& m : movers) m.Step(step);
}

void TickAgainstPlainLoop(benchmark::State& state) {
  const int count = int(state.range(0));
  engine::World world;
  for (int i = 0; i < count; ++i) world.CreateGameObject("m").AddComponent<MoverComponent>();
  world.Tick(kStep);
  std::vector<Mover> movers(static_cast<std::size_t>(count));
  volatile float step = kStep;
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    world.Tick(kStep);
    auto t1 = Clock::now();
    PlainLoop(movers, step);
    auto t2 = Clock::now();
    benchmark::DoNotOptimize(movers.data());
    double e = std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += e;
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(e);
  }
  state.counters["engine_us"] = engineSeconds * 1e6 / double(state.iterations());
  state.counters["plain_us"] = plainSeconds * 1e6 / double(state.iterations());
  state.counters["ratio"] = engineSeconds / plainSeconds;
}
BENCHMARK(TickAgainstPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Looper : engine::Component {
  float period = 1;
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds{period};
  }
};

// Periods of 0.25-1.25 s: at 60 frames a second about 1/40 of them are due
// in a frame, as a zoo's income and countdown routines are.
void FrameOfWaitingRoutines(benchmark::State& state) {
  const int count = int(state.range(0));
  engine::World world;
  for (int i = 0; i < count; ++i) {
    auto* l = world.CreateGameObject("l").AddComponent<Looper>();
    l->period = 0.25f + float(i % 1000) / 1000.0f;
    l->StartRoutine(l->Loop());
  }
  for (int i = 0; i < 120; ++i) world.Tick(kStep);
  for (auto _ : state) world.Tick(kStep);
  state.counters["per_routine"] =
      benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
