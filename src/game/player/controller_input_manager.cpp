/*
 * Turns the player's axes and buttons into one world-space move a tick and passes it to the
 * CharacterController on the same object. Enabling and disabling the component adds and removes
 * its tick at FrameDispatch, while Start looks up the camera and the character that the tick
 * depends on. The run mode and a pending jump are kept between the steps of a tick.
 */
#include "game/player/controller_input_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/camera/camera_director.h"
#include "game/core/frame_dispatch.h"
#include "game/player/camera_manager.h"
#include "game/player/character_controller.h"

namespace game {

using engine::Vector3;

namespace {

// The camera the rig renders with: its director's object, else the object
// tagged "MainCamera".
engine::Transform* FindMainCamera() {
  if (CameraManager* rig = CameraManager::Instance())
    if (rig->CameraBrain) return &rig->CameraBrain->transform();
  engine::GameObject* camera = engine::FindGameObjectWithTag("MainCamera");
  return camera ? &camera->transform() : nullptr;
}

}  // namespace

void ControllerInputManager::Start() {
  // A camera already given through SetCamera is kept; the search is just the fallback.
  if (!m_Cam) m_Cam = FindMainCamera();
  if (!m_Cam)
    engine::Log::Warning(
        "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
        "camera-relative controls.");
  m_Character = GetComponent<CharacterController>();
}

void ControllerInputManager::OnEnable() { AddUpdate(); }
void ControllerInputManager::OnDisable() { RemoveUpdate(); }

void ControllerInputManager::AddUpdate() {
  FrameDispatch::AddTick(engine::Callback<void()>(this, &ControllerInputManager::TickUpdate));
}

void ControllerInputManager::RemoveUpdate() {
  FrameDispatch::RemoveTick(engine::Callback<void()>(this, &ControllerInputManager::TickUpdate));
}

void ControllerInputManager::TickUpdate() {
  CharacterController* character = m_Character.Get();
  if (!character) return;
  // A zero move is still sent, so the character keeps its ground check and animator going while
  // control is off. Returning here also leaves "Run" and "Jump" unread.
  if (!CanControl) {
    character->Move(engine::Vectors::zero, false);
    return;
  }
  float h = engine::Input::GetAxisRaw("Horizontal");
  float v = engine::Input::GetAxisRaw("Vertical");
  if (!m_Jump) m_Jump = engine::Input::GetButtonDown("Jump");

  Vector3 move;
  if (engine::Transform* cam = m_Cam.Get()) {
    Vector3 forward = cam->Forward();
    // Flattened and normalised, so a camera looking down at the character does not shorten the
    // forward move.
    m_CamForward = engine::Normalized({forward.x, 0, forward.z});
    move = v * m_CamForward + h * cam->Right();
  } else {
    move = v * engine::Vectors::forward + h * engine::Vectors::right;
  }
  if (engine::Input::GetButtonDown("Run")) {
    m_Run = !m_Run;
    OnRunModeChanged.Invoke(m_Run);
  }
  // With v = 1 and h = 0 the move has length 5 in run mode and 0.6 in walk mode.
  move *= m_Run ? 5.0f : 0.6f;
  m_Move = move;
  character->Move(move, m_Jump);
  // Cleared once handed over, so one press asks for one jump.
  m_Jump = false;
}

}  // namespace game
