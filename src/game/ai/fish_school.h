// A school of fish wandering inside a box: FishAI spawns ceil(Quantity) fish
// from its templates at random points of the box (centred on it, Size wide)
// and every frame swims each FishAgent toward its own random target,
// turning toward it, and picks a new target once within StopingDistance.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace game {

class FishAgent : public engine::Component {
 public:
  engine::Vector3 CurrentTarget{0, 0, 0};
  float StopingDistance = 5;
  float MovementSpeed = 3;
  bool IsStop = false;  // not read by the movement
};

class FishAI : public engine::Component {
 public:
  // Templates; a template without a FishAgent gets one with the defaults.
  std::vector<engine::Prefab> Fishes;
  float Quantity = 0;
  engine::Vector3 Size{1, 1, 1};
  std::vector<engine::Ref<FishAgent>> spawnedAgents;
  bool Debug = false;

  void Start() override;
  void Update() override;
  // No templates, a Quantity that is negative or not a number, or a box
  // without volume is a scene-data fault.
  bool ValidateSceneData(engine::Scene& scene) const override;

  engine::Vector3 RandomPointInBox() const;
  bool InBox(engine::Vector3 point, float slack = 0) const;

 private:
  bool Usable() const;
};

}  // namespace game
