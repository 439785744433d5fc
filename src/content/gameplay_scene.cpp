#include "content/gameplay_scene.h"

#include "content/data_files.h"
#include "content/shapes.h"
#include "content/zoo/zoo_builder.h"

namespace content {

using engine::Color;
using engine::Scene;

void BuildGameplayScene(Scene& scene) {
  zoo::BuildZooSceneFromFile(scene, DataFile(kOrdinaryZooFile), kOrdinaryZooFile);
}

void BuildZooEnvironmentScene(Scene& scene) {
  MakeSolid(scene, "Ground", Shape::Box, {0, -0.5f, 0}, {120, 1, 120}, {0.35f, 0.6f, 0.3f, 1});
  MakeShape(scene, "MainPath", Shape::Box, {0, 0.02f, 0}, {6, 0.04f, 100}, {0.75f, 0.7f, 0.6f, 1});
  MakeShape(scene, "CrossPath", Shape::Box, {0, 0.02f, 10}, {80, 0.04f, 5}, {0.75f, 0.7f, 0.6f, 1});
  const Color fence{0.45f, 0.3f, 0.2f, 1};
  MakeSolid(scene, "FenceNorth", Shape::Box, {0, 1, 55}, {110, 2, 0.4f}, fence);
  MakeSolid(scene, "FenceSouth", Shape::Box, {0, 1, -55}, {110, 2, 0.4f}, fence);
  MakeSolid(scene, "FenceEast", Shape::Box, {55, 1, 0}, {0.4f, 2, 110}, fence);
  MakeSolid(scene, "FenceWest", Shape::Box, {-55, 1, 0}, {0.4f, 2, 110}, fence);
  for (int i = 0; i < 8; ++i) {
    float x = -40.0f + 11.0f * static_cast<float>(i);
    MakeShape(scene, "TreeTrunk" + std::to_string(i), Shape::Cylinder, {x, 1.5f, -45}, {0.6f, 3, 0.6f},
              {0.4f, 0.25f, 0.1f, 1});
    MakeShape(scene, "TreeTop" + std::to_string(i), Shape::Sphere, {x, 4, -45}, {3, 3, 3},
              {0.15f, 0.45f, 0.15f, 1});
  }
}

}  // namespace content
