// One animation step of 100 characters: each animator advances a locomotion
// state whose root speed follows two parameters, gets three damped parameter
// writes (as a character controller's Move does) and moves its transform by
// the root motion.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace {

constexpr int kCharacters = 100;

std::shared_ptr<engine::AnimatorController> Locomotion() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Locomotion";
  c->parameters = {{"Walk"}, {"Run", engine::AnimatorParameterType::Float, 3}, {"Turn"}};
  engine::AnimatorState state{.name = "Locomotion", .length = 1, .loop = true};
  state.rootMotion.push_back({.parameter = "Walk", .velocity = {0, 0, 2}});
  state.rootMotion.push_back({.parameter = "Run", .from = 3, .to = 100, .velocity = {0, 0, 3}});
  c->states = {state};
  return c;
}

void AnimationStepOf100(benchmark::State& state) {
  engine::World world;
  auto controller = Locomotion();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < kCharacters; ++i) {
    auto* a = world.CreateGameObject("Character").AddComponent<engine::Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  world.Tick(1.0f / 60);
  for (auto _ : state) {
    for (engine::Animator* a : animators) {
      a->SetFloat("Walk", 1, 0.1f, 1.0f / 60);
      a->SetFloat("Run", 100, 0.5f, 1.0f / 60);
      a->SetFloat("Turn", 0.2f, 0.1f, 1.0f / 60);
    }
    world.Tick(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(AnimationStepOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
