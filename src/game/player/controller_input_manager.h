// ControllerInputManager: the player's input. Ticked by GameManager every
// frame, it reads the joystick axes and the "Jump" and "Run" buttons, makes the
// move relative to the main camera (walking at 0.6, running at 5 before the
// controller normalises it) and hands it to the CharacterController.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"
#include "game/core/update_optimizer.h"

namespace game {

class CharacterController;

class ControllerInputManager : public engine::Component, public IUpdateOptimizer {
 public:
  bool CanControl = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;

  CharacterController* Character() const { return m_Character.Get(); }
  engine::Transform* Camera() const { return m_Cam.Get(); }
  // The camera the move is relative to; the camera rig sets it.
  void SetCamera(engine::Transform* camera) { m_Cam = camera; }
  engine::Vector3 LastMove() const { return m_Move; }
  bool RunMode() const { return m_Run; }
  // Runs with the new mode each time "Run" switches it, so the HUD can say it.
  engine::SceneEvent<bool> OnRunModeChanged;

 private:
  engine::Ref<CharacterController> m_Character;
  engine::Ref<engine::Transform> m_Cam;
  engine::Vector3 m_CamForward{0, 0, 1};
  engine::Vector3 m_Move{0, 0, 0};
  bool m_Jump = false;
  bool m_Run = true;
};

}  // namespace game
