#include "content/gameplay_scene.h"

#include <string>

#include "content/data_files.h"
#include "content/shapes.h"
#include "content/zoo/zoo_builder.h"

namespace content {

using engine::Color;
using engine::Scene;

namespace {

struct Grounds {
  Color ground, path, fence, trunk, crown;
  Shape crownShape = Shape::Sphere;
};

// Ground, the two paths, the boundary fence and a row of trees: the same
// layout in each zoo, so the enclosures of every zoo file sit beside a path.
void BuildGrounds(Scene& scene, const Grounds& g) {
  MakeSolid(scene, "Ground", Shape::Box, {0, -0.5f, 0}, {120, 1, 120}, g.ground);
  MakeShape(scene, "MainPath", Shape::Box, {0, 0.02f, 0}, {6, 0.04f, 100}, g.path);
  MakeShape(scene, "CrossPath", Shape::Box, {0, 0.02f, 10}, {80, 0.04f, 5}, g.path);
  MakeSolid(scene, "FenceNorth", Shape::Box, {0, 1, 55}, {110, 2, 0.4f}, g.fence);
  MakeSolid(scene, "FenceSouth", Shape::Box, {0, 1, -55}, {110, 2, 0.4f}, g.fence);
  MakeSolid(scene, "FenceEast", Shape::Box, {55, 1, 0}, {0.4f, 2, 110}, g.fence);
  MakeSolid(scene, "FenceWest", Shape::Box, {-55, 1, 0}, {0.4f, 2, 110}, g.fence);
  for (int i = 0; i < 8; ++i) {
    float x = -40.0f + 11.0f * static_cast<float>(i);
    MakeShape(scene, "TreeTrunk" + std::to_string(i), Shape::Cylinder, {x, 1.5f, -45}, {0.6f, 3, 0.6f}, g.trunk);
    MakeShape(scene, "TreeTop" + std::to_string(i), g.crownShape, {x, 4, -45}, {3, 3, 3}, g.crown);
  }
}

}  // namespace

void BuildGameplayScene(Scene& scene) {
  zoo::BuildZooSceneFromFile(scene, DataFile(kOrdinaryZooFile), kOrdinaryZooFile);
}

void BuildZooEnvironmentScene(Scene& scene) {
  BuildGrounds(scene, {{0.35f, 0.6f, 0.3f, 1}, {0.75f, 0.7f, 0.6f, 1}, {0.45f, 0.3f, 0.2f, 1},
                       {0.4f, 0.25f, 0.1f, 1}, {0.15f, 0.45f, 0.15f, 1}});
}

void BuildDinoParkScene(Scene& scene) {
  zoo::BuildZooSceneFromFile(scene, DataFile(kDinoParkFile), kDinoParkFile);
}

// Jungle greens, a dirt track, a tall log palisade and a smoking volcano.
void BuildDinoEnvironmentScene(Scene& scene) {
  BuildGrounds(scene, {{0.25f, 0.45f, 0.2f, 1}, {0.6f, 0.45f, 0.3f, 1}, {0.35f, 0.22f, 0.12f, 1},
                       {0.35f, 0.25f, 0.12f, 1}, {0.1f, 0.38f, 0.12f, 1}, Shape::Capsule});
  // Stepped drums read as a cone from the park.
  const Color rock{0.35f, 0.28f, 0.25f, 1};
  MakeShape(scene, "Volcano", Shape::Cylinder, {-30, 3, 75}, {44, 6, 44}, rock);
  MakeShape(scene, "VolcanoMiddle", Shape::Cylinder, {-30, 8, 75}, {30, 5, 30}, rock);
  MakeShape(scene, "VolcanoUpper", Shape::Cylinder, {-30, 12, 75}, {18, 4, 18}, rock);
  MakeShape(scene, "VolcanoTop", Shape::Cylinder, {-30, 14.1f, 75}, {10, 0.4f, 10}, {0.95f, 0.4f, 0.1f, 1});
  MakeShape(scene, "VolcanoSmoke", Shape::Sphere, {-30, 19, 75}, {9, 6, 9}, {0.6f, 0.6f, 0.6f, 1});
}

void BuildAquariumScene(Scene& scene) {
  zoo::BuildZooSceneFromFile(scene, DataFile(kAquariumFile), kAquariumFile);
}

// A sandy hall floor, blue tiles for paths, glass-blue walls and coral.
void BuildAquariumEnvironmentScene(Scene& scene) {
  BuildGrounds(scene, {{0.85f, 0.8f, 0.62f, 1}, {0.3f, 0.55f, 0.75f, 1}, {0.25f, 0.45f, 0.7f, 1},
                       {0.9f, 0.45f, 0.5f, 1}, {0.95f, 0.55f, 0.6f, 1}, Shape::Capsule});
}

}  // namespace content
