// Frame costs of the core: 10,000 registered tick callbacks against a plain
// loop over the same callbacks, 10,000 engine-ticked components, and a frame
// in which 10,000 routines wait on timers.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace {

// Measures four ways of spending a frame on 10,000 objects: a callback list, a vector of
// std::function, components updated by World::Tick, and suspended routines. The first three run
// the same damping step with the same constants, so their times differ by the dispatch around it.
// Set-up stays outside the timed loops.
constexpr int kCount = 10000;

struct Damper {
  float value = 0;
  void Tick() { value = engine::Damp(value, 10.0f, 5.0f, 1.0f / 60.0f); }
};

void TickListInvoke(benchmark::State& state) {
  std::vector<Damper> dampers(kCount);
  engine::CallbackList<void()> list;
  // The callback is built from the address of d, so dampers has its full size beforehand; growing
  // it later could move the elements.
  for (auto& d : dampers) list += engine::Callback<void()>(&d, &Damper::Tick);
  for (auto _ : state) {
    list.Invoke();
    benchmark::DoNotOptimize(dampers.data());
  }
}
BENCHMARK(TickListInvoke);

void PlainLoopOfCallbacks(benchmark::State& state) {
  std::vector<Damper> dampers(kCount);
  std::vector<std::function<void()>> callbacks;
  for (auto& d : dampers) callbacks.emplace_back([&d] { d.Tick(); });
  for (auto _ : state) {
    for (auto& callback : callbacks) callback();
    benchmark::DoNotOptimize(dampers.data());
  }
}
BENCHMARK(PlainLoopOfCallbacks);

struct DampComponent : engine::Component {
  float value = 0;
  // Damps with a fixed 1/60 instead of the 0.001 the world ticks by, which keeps the arithmetic
  // equal to Damper's.
  void Update() override { value = engine::Damp(value, 10.0f, 5.0f, 1.0f / 60.0f); }
};

void EngineUpdateOfComponents(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kCount; ++i) world.CreateGameObject("c").AddComponent<DampComponent>();
  // One untimed tick, so that work done only in a component's first frame is not counted.
  world.Tick(0.001f);
  for (auto _ : state) world.Tick(0.001f);
}
BENCHMARK(EngineUpdateOfComponents);

struct Sleeper : engine::Component {
  // A million seconds at 0.001 a tick is about a billion ticks, so in practice the wait outlasts
  // the run and the frame pays for waiting, not for resuming.
  engine::Routine Sleep() { co_await engine::WaitForSeconds{1e6f}; }
};

void FrameWithWaitingRoutines(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kCount; ++i) {
    auto* s = world.CreateGameObject("s").AddComponent<Sleeper>();
    s->StartRoutine(s->Sleep());
  }
  world.Tick(0.001f);
  for (auto _ : state) world.Tick(0.001f);
}
BENCHMARK(FrameWithWaitingRoutines);

}  // namespace
