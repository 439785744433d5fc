// Physics costs: one fixed step of 500 bodies (a pile of balls and boxes
// resting and rolling on a floor, trigger volumes among them), and the ground
// check plus forward ray of 100 walking characters in one frame (5 rays each).
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;

// Builds three scenes on a shared floor whose top lies at y = 0, and times either whole physics
// ticks or bare raycasts. The first two run ten ticks before measuring and go on changing while
// measured, so later iterations step a scene that has moved on. The third ticks once, then casts
// from saved positions without ticking again, so its passes are alike.
void BuildFloor(engine::World& world) {
  auto& floor = world.CreateGameObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
}

void OneStepOf500Bodies(benchmark::State& state) {
  engine::World world;
  BuildFloor(world);
  for (int i = 0; i < 500; ++i) {
    auto& go = world.CreateGameObject("Body");
    // 25 columns, 10 rows and 2 layers. Body 260: 260 % 25 = 10 gives x = -3, 260 / 250 = 1 gives
    // y = 1.5, and 260 / 25 % 10 = 0 gives z = 0, right above body 10.
    go.transform().SetPosition({float(i % 25) * 1.5f - 18, 0.5f + float(i / 250), float(i / 25 % 10) * 1.5f});
    if (i % 2) go.AddComponent<engine::SphereCollider>();
    else go.AddComponent<engine::BoxCollider>();
    // Speeds of -1, 0 and 1 along x in turn, so some neighbours in a row head into each other.
    go.AddComponent<engine::Rigidbody>()->SetVelocity({float(i % 3) - 1, 0, 0});
  }
  for (int i = 0; i < 20; ++i) {
    auto& zone = world.CreateGameObject("Zone");
    // The zones join side by side from x = -21 to 19 and cover z = 4 to 6, so the bodies at z =
    // 4.5 start inside them and give trigger overlaps from the first step.
    zone.transform().SetPosition({float(i) * 2 - 20, 1, 5});
    auto* box = zone.AddComponent<engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
  }
  // Ten untimed ticks, 0.2 s, put the first contacts behind before measuring.
  for (int i = 0; i < 10; ++i) world.Tick(0.02f);
  for (auto _ : state) world.Tick(0.02f);  // exactly one fixed step per tick
}
BENCHMARK(OneStepOf500Bodies)->Unit(benchmark::kMicrosecond);

// A zoo's scenery: 2,000 static colliders (fences, props under parents) that a
// step must check for moves, with 20 bodies walking about.
void OneStepWith2000StaticColliders(benchmark::State& state) {
  engine::World world;
  BuildFloor(world);
  for (int e = 0; e < 100; ++e) {
    auto& pen = world.CreateGameObject("Enclosure");
    pen.transform().SetPosition({float(e % 10) * 18 - 90, 0, float(e / 10) * 18 - 90});
    for (int i = 0; i < 20; ++i) {
      auto& post = world.CreateGameObject("Post", &pen.transform());
      // Local to the pen, so a post's world position depends on its parent. Post 13 has x = 3 * 2
      // = 6 and z = 2 * 2 = 4; in the first pen, at -90, -90, that is -84, -86. A post has no
      // rigidbody, which makes its collider static.
      post.transform().SetLocalPosition({float(i % 5) * 2, 1, float(i / 5) * 2});
      post.AddComponent<engine::BoxCollider>()->SetSize({0.2f, 2, 0.2f});
    }
  }
  for (int i = 0; i < 20; ++i) {
    auto& go = world.CreateGameObject("Walker");
    go.transform().SetPosition({float(i) * 3 - 30, 1, 3});
    go.AddComponent<engine::CapsuleCollider>();
    go.AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 1});
  }
  for (int i = 0; i < 10; ++i) world.Tick(0.02f);
  for (auto _ : state) world.Tick(0.02f);
}
BENCHMARK(OneStepWith2000StaticColliders)->Unit(benchmark::kMicrosecond);

void GroundAndForwardRaysOf100Characters(benchmark::State& state) {
  engine::World world;
  BuildFloor(world);
  for (int i = 0; i < 50; ++i) {
    auto& wall = world.CreateGameObject("Wall");
    wall.transform().SetPosition({float(i % 10) * 15 - 70, 1, float(i / 10) * 30 - 60});
    wall.AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.5f});
  }
  // Start points are saved as plain vectors: the rays keep using them even if the tick below
  // shifts a body, and the timed loop pays for no transform reads.
  std::vector<Vector3> feet;
  for (int i = 0; i < 100; ++i) {
    auto& body = world.CreateGameObject("Keeper");
    Vector3 p{float(i % 10) * 12 - 60, 0, float(i / 10) * 12 - 60};
    body.transform().SetPosition(p);
    auto* capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    body.AddComponent<engine::Rigidbody>();
    body.SetLayer(8);
    feet.push_back(p);
  }
  world.Tick(0.02f);
  const Vector3 offsets[4] = {{0.2f, 0, 0.2f}, {-0.2f, 0, 0.2f}, {0.2f, 0, -0.2f}, {-0.2f, 0, -0.2f}};
  // Everything except layer 8, which the characters are on, so a ray that starts inside its own
  // capsule does not hit it, while floor and walls share one mask.
  engine::LayerMask ground = ~engine::LayerMask::Of(8);
  for (auto _ : state) {
    // Counted afresh in each pass and handed to DoNotOptimize, so the compiler cannot drop the
    // results as unused.
    int hits = 0;
    for (const Vector3& p : feet) {
      engine::RaycastHit hit;
      for (const Vector3& o : offsets)
        hits += engine::Physics::Raycast(p + o + Vector3(0, 0.2f, 0), {0, -1, 0}, hit, 0.3f, ground,
                                         engine::QueryTriggerInteraction::Ignore);
      hits += engine::Physics::Raycast(p + Vector3(0, 0.5f, 0), {0, 0, 1}, hit, 1.0f, ground,
                                       engine::QueryTriggerInteraction::Ignore);
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(GroundAndForwardRaysOf100Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
