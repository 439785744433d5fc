// The per-frame cost of the animation-step systems: a frame with no tweens,
// particles or sounds (target: no measurable work over an empty world), 500
// running UI tweens (target: under 0.1 ms), and 20 live particle emitters of
// 50 particles a second each (target: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tween_values.h"
#include "engine/ui/widget_group.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void IdleFrame(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 200; ++i) world.CreateGameObject("Prop");
  // Touch the systems once so they exist, as in a scene that used them.
  engine::Value(0, 1, 0.01f, [](float) {});
  for (int i = 0; i < 10; ++i) world.Tick(kStep);
  for (auto _ : state) world.Tick(kStep);
}
BENCHMARK(IdleFrame);

void RunningTweens(benchmark::State& state) {
  engine::World world;
  std::vector<engine::WidgetGroup*> groups;
  for (int i = 0; i < 500; ++i)
    groups.push_back(world.CreateGameObject("Panel").AddComponent<engine::WidgetGroup>());
  for (engine::WidgetGroup* g : groups)
    engine::TweenFade(*g, 0, 1).SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) world.Tick(kStep);
}
BENCHMARK(RunningTweens);

void LiveParticles(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 20; ++i) {
    engine::World::BuildScope scope(world);
    auto* ps = world.CreateGameObject("Foam").AddComponent<engine::ParticleSystem>();
    ps->emission.rateOverTime = 50;
    ps->main.startLifetime = 2;
  }
  for (int i = 0; i < 180; ++i) world.Tick(kStep);  // reach the steady count
  for (auto _ : state) world.Tick(kStep);
}
BENCHMARK(LiveParticles);

}  // namespace
