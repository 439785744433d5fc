// ArmMaterialAssign: the simple arm skin of a close-up; it only swaps the
// material of the two arm meshes by the keeper's sex ("CurrentHuman").
#pragma once

#include "engine/core/component.h"
#include "engine/fx/material.h"

namespace engine {
class Renderer;
}

namespace game {

class ArmMaterialAssign : public engine::Component {
 public:
  engine::MaterialPtr FemaleArmMaterial, MaleArmMaterial;
  engine::Ref<engine::Renderer> RightArm, LeftArm;

  void OnEnable() override;

 private:
  int ActiveHumanIndex = 0;
};

}  // namespace game
