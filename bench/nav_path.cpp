// Navigation costs on a 200 m x 200 m zoo with 50 enclosure-sized obstacles:
// baking the mesh, and one path query from one corner to the other (the path
// line asks for one every frame).
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"

namespace {

void BuildZoo(engine::World& world) {
  auto& floor = world.CreateGameObject("Ground");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  for (int i = 0; i < 50; ++i) {
    auto& pen = world.CreateGameObject("Enclosure");
    float x = float(i % 10) * 19 - 85.5f, z = float(i / 10) * 36 - 72 + float(i % 2) * 8;
    pen.transform().SetPosition({x, 1.5f, z});
    pen.transform().SetEulerAngles({0, float(i * 17 % 90), 0});
    pen.AddComponent<engine::BoxCollider>()->SetSize({9, 3, 12});
  }
}

void BakeZoo(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::World world;
  BuildZoo(world);
  auto& nav = world.System<engine::NavMeshSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(nav.Bake());
  state.counters["polygons"] = nav.PolygonCount();
}
BENCHMARK(BakeZoo)->Unit(benchmark::kMillisecond);

void PathAcrossTheZoo(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::World world;
  BuildZoo(world);
  auto& nav = world.System<engine::NavMeshSystem>();
  nav.Bake();
  engine::NavMeshPath path;
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::NavMesh::CalculatePath({-98, 0, -98}, {98, 0, 98}, path));
  state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(PathAcrossTheZoo)->Unit(benchmark::kMicrosecond);

}  // namespace
