// PlayerTeleportControlller: moves the keeper to a stored destination with a
// dissolve: the keeper's shared materials fade out ("_Vanish" rising), the
// keeper is placed, the camera turns back behind it and the materials fade in.
// The waits are in real time (a paused game still teleports); the step size
// follows the frame time, so the amount holds while the game is paused.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"
#include "engine/math/rotation.h"
#include "game/core/instance.h"

namespace game {

struct TeleportEffectData {
  float StateStartVal = 0;
  float StateStop = 0;
  float StateEndVal = 0;
};

class PlayerTeleportControlller : public engine::Component, public PlainInstance<PlayerTeleportControlller> {
 public:
  engine::Ref<engine::Transform> Player;
  float EffectSpeed = 0;
  TeleportEffectData VanishData;
  TeleportEffectData VisibleData;
  std::vector<engine::MaterialPtr> PlayerMaterialsFemale;
  std::vector<engine::MaterialPtr> PlayerMaterialsMale;
  bool Vanished = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetTarget(const engine::Transform& target);
  void Teleport();

  engine::Vector3 TargetPosition() const { return targetPosition_; }
  engine::Quaternion TargetRotation() const { return targetRotation_; }

 private:
  // The stored destination (a pose, not an object of the scene).
  engine::Vector3 targetPosition_{0, 0, 0};
  engine::Quaternion targetRotation_{1, 0, 0, 0};

  engine::Routine Fade(TeleportEffectData data, bool rising);
  engine::Routine VanishWatch();
  engine::Routine ResetCameraAfterDelay();
  void SetVanish(float amount);
};

}  // namespace game
