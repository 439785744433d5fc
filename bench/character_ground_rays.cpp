// The per-frame ray cost of 100 walking characters on a zoo floor with
// obstacles: each casts four ground rays straight down (the ground check's
// offsets around the feet) and one forward obstacle ray, as every Move does.
// Target: under 0.2 ms for all 100.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

// Builds the scene once, runs a single tick, then times nothing but raycasts, reading each
// character's transform again on every pass. The floor and the characters get layers of their own,
// so a masked ray cannot take one for the other. The timed loop never ticks the world, so nothing
// moves between passes and the same rays repeat.
constexpr int kCharacters = 100;

void GroundAndForwardRays(benchmark::State& state) {
  engine::World world;
  engine::GameObject& floor = world.CreateGameObject("Floor");
  floor.SetLayer(8);
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& box = world.CreateGameObject("Obstacle");
    // Ten columns and five rows, with the columns 9 off those of the characters below: the first
    // box spans x -83 to -79, while the nearest characters stand at -90 and -72. No one starts
    // inside a box.
    box.transform().SetPosition({float(i % 10) * 18 - 81, 1, float(i / 10) * 36 - 72});
    box.AddComponent<engine::BoxCollider>()->SetSize({4, 2, 4});
  }
  std::vector<engine::Transform*> bodies;
  for (int i = 0; i < kCharacters; ++i) {
    engine::GameObject& c = world.CreateGameObject("Character");
    c.SetLayer(9);
    c.transform().SetPosition({float(i % 10) * 18 - 90, 0, float(i / 10) * 18 - 90});
    c.AddComponent<engine::Rigidbody>();
    auto* capsule = c.AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(0.3f);
    bodies.push_back(&c.transform());
  }
  world.Tick(0.02f);
  const engine::Vector3 offsets[] = {{0.2f, 0, 0.2f}, {-0.2f, 0, 0.2f}, {0.2f, 0, -0.2f}, {-0.2f, 0, -0.2f}};
  // 9, the characters' own layer, is in neither mask, so a ray that starts inside the caster's
  // capsule cannot report it.
  const engine::LayerMask ground = engine::LayerMask::Of(8), obstacles = engine::LayerMask::Of(0);
  int hits = 0;
  for (auto _ : state) {
    for (engine::Transform* t : bodies) {
      engine::Vector3 p = t->Position();
      for (engine::Vector3 o : offsets) {
        engine::RaycastHit hit;
        // The offset turns with the body. The ray starts 0.2 above the feet and runs 0.3, so with
        // feet at 0 it goes from 0.2 to -0.1 and crosses the floor's top at 0.
        hits += engine::Physics::Raycast(p + t->Rotation() * o + engine::Vector3(0, 0.2f, 0), {0, -1, 0}, hit,
                                         0.3f, ground, engine::QueryTriggerInteraction::Ignore);
      }
      hits += engine::Physics::Raycast(p + engine::Vector3(0, 0.5f, 0), t->Forward(), 1.0f, obstacles,
                                       engine::QueryTriggerInteraction::Ignore);
    }
  }
  benchmark::DoNotOptimize(hits);
  // Counts characters, not rays: one pass is 100 items but 500 casts.
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(GroundAndForwardRays)->Unit(benchmark::kMicrosecond);

}  // namespace
