/*
 * Keeps the camera rig in step with the player and offers switches for scene events and other
 * components. Init detaches the follow pivot and remembers its offset; it has to run before the
 * pivot can follow properly. While the component is enabled, each fixed tick reads the mouse axes,
 * feeds the orbit cameras, then places, turns and levels the pivot. The switches skip references
 * that are not set, and a list index out of range is logged and refused.
 */
#include "game/player/camera_manager.h"

#include <cmath>
#include <string>

#include "engine/camera/camera_director.h"
#include "engine/camera/chase_camera.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/orbit_camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "game/core/frame_dispatch.h"
#include "game/player/controller_input_manager.h"
#include "game/core/kora_methods.h"
#include "game/player/player_control.h"

namespace game {

void CameraManager::Awake() {
  ClaimInstance(this);
  // InitFromGameManager picks one of two places for Init, here or in Start, so that it runs once.
  if (InitFromGameManager)
    FrameDispatch::AddInit(engine::Callback<void()>(this, &CameraManager::Init));
}

void CameraManager::Start() {
  if (!InitFromGameManager) Init();
}

void CameraManager::Init() {
  gameManager = FrameDispatch::Current();
  if (engine::GameObject* player = PlayerObject())
    Controller = player->GetComponent<ControllerInputManager>();
  // The orbit cameras take their axis input from this rig only.
  for (const auto& orbit : MainCamera) {
    if (!orbit) continue;
    orbit->horizontalAxis.inputAxisName.clear();
    orbit->verticalAxis.inputAxisName.clear();
  }
  if (!FollowTarget) return;
  m_PivotTargetRot = FollowTarget->LocalRotation();
  // Read while the pivot is still parented: once detached, its local position is its world
  // position. For the same reason a second Init would store a world position as the offset that
  // CameraInputCheck adds to the player's position.
  FollowTargetOffset = FollowTarget->LocalPosition();
  FollowTarget->SetParent(nullptr, true);
}

engine::Transform* CameraManager::PlayerTransform() const {
  engine::GameObject* player = PlayerObject();
  return player ? &player->transform() : nullptr;
}

void CameraManager::Shake() {
  if (DefaultCameraShaker) DefaultCameraShaker->GenerateImpulse();
}

void CameraManager::ChangeCameraUpdateMode(engine::CameraUpdateMethod method) {
  if (CameraBrain) CameraBrain->updateMethod = method;
}

// A form index comes from scene events; one past the list is a data error.
static bool InRange(int index, std::size_t size, const char* list) {
  if (index >= 0 && index < static_cast<int>(size)) return true;
  engine::Log::Error("CameraManager: no " + std::string(list) + " entry " + std::to_string(index) +
                     " (the list has " + std::to_string(size) + ")");
  return false;
}

// Moves the chosen camera to the front of its siblings, then switches off the cameras of all three
// form lists, the chosen one included. A refused index leaves the order alone but still switches
// them off.
void CameraManager::ToFirstPlace(const std::vector<engine::Ref<engine::VirtualCamera>>& cams,
                                 int index, const char* list) {
  if (InRange(index, cams.size(), list) && cams[index]) cams[index]->transform().SetAsFirstSibling();
  DeactivateFormCameras();
}

void CameraManager::DeactivateFormCameras() {
  for (const auto* cams : {&MainCams, &DinoCams, &RidingAnimalCams})
    for (const auto& cam : *cams)
      if (cam) cam->gameObject().SetActive(false);
}

void CameraManager::ChangeCamera(int index) { ToFirstPlace(MainCams, index, "MainCams"); }
void CameraManager::ChangeCameraDino(int index) { ToFirstPlace(DinoCams, index, "DinoCams"); }
void CameraManager::ChangeCameraRidingAnimal(int index) {
  ToFirstPlace(RidingAnimalCams, index, "RidingAnimalCams");
}

// The default and hovering cameras go off before the index is checked, so a refused index leaves
// both off.
void CameraManager::ChangeStateCamRidingAnimals(int index) {
  if (StateCamDefault) StateCamDefault->SetActive(false);
  if (HoveringStateCamera) HoveringStateCamera->SetActive(false);
  if (InRange(index, StateCamsRidingAnimals.size(), "StateCamsRidingAnimals") &&
      StateCamsRidingAnimals[index])
    StateCamsRidingAnimals[index]->SetActive(true);
}

// Switching the default camera on puts the hovering one off; switching it off does not bring the
// hovering one back.
void CameraManager::DefaultStateCamState(bool state) {
  if (state && HoveringStateCamera) HoveringStateCamera->SetActive(false);
  if (StateCamDefault) StateCamDefault->SetActive(state);
}

void CameraManager::CameraResetSpecificPoint(const engine::Transform& target) {
  if (FollowTarget) KoraMethods::LookAt(target.Position() + target.Forward(), *FollowTarget);
}

void CameraManager::CameraResetBack() {
  engine::Transform* player = PlayerTransform();
  if (!player) return;
  if (FollowTarget) KoraMethods::LookAt(player->Position() + player->Forward(), *FollowTarget);
  // Brings a heading of 0 to 360 into the range -180 to 180 for the orbit axis: 350 becomes -10,
  // while 90 stays 90.
  float heading = std::fmod(player->LocalEulerAngles().y, 360.0f);
  if (heading > 180) heading -= 360;
  for (const auto& orbit : MainCamera)
    if (orbit) orbit->horizontalAxis.value = heading;
}

void CameraManager::ChangeToDriveMode(bool isDrive) {
  if (CameraBrain) {
    CameraBrain->transform().SetLocalPosition(engine::Vectors::zero);
    CameraBrain->transform().SetLocalRotation(engine::Rotations::identity);
  }
  if (CarCamera) {
    CarCamera->gameObject().SetActive(isDrive);
    CarCamera->distance = 6.5f;
    CarCamera->height = 1.8f;
  }
  // Runs on entering and on leaving drive mode, so the view starts behind the player either way.
  CameraResetBack();
}

void CameraManager::CameraBlendModeEaseInOut(bool EaseInOut) {
  BlendModeChange(EaseInOut ? engine::CameraBlend{engine::CameraBlendStyle::EaseInOut, 2, {}}
                            : engine::CameraBlend::Cut());
}

void CameraManager::BlendModeChange(const engine::CameraBlend& blend) {
  if (CameraBrain) CameraBrain->defaultBlend = blend;
}

void CameraManager::SetMainCameraActive(bool active) {
  if (CameraBrain) CameraBrain->gameObject().SetActive(active);
}

// Every physics step: feed the orbit cameras and turn the pivot by this
// step's input, in the pivot's own frame.
void CameraManager::CameraInputCheck() {
  // Without control the axis inputs are zeroed, since the orbit cameras would otherwise keep the
  // last values fed to them. The early return also leaves the pivot where it is. A missing
  // Controller counts as having control.
  if (Controller && !Controller->CanControl) {
    for (const auto& orbit : MainCamera) {
      if (!orbit) continue;
      orbit->horizontalAxis.inputValue = 0;
      orbit->verticalAxis.inputValue = 0;
    }
    x = 0;
    y = 0;
    return;
  }
  x = engine::Input::GetAxis("Mouse X");
  y = engine::Input::GetAxis("Mouse Y");
  for (const auto& orbit : MainCamera) {
    if (!orbit) continue;
    orbit->verticalAxis.inputValue = y;
    orbit->horizontalAxis.inputValue = x;
  }
  engine::Transform* player = PlayerTransform();
  if (!FollowTarget || !player) return;
  // The pivot has no parent, so it is carried along by hand each step. The offset is added in
  // world axes and does not turn with the player.
  FollowTarget->SetPosition(player->Position() + FollowTargetOffset);
  // The angle is per physics step and not scaled by time: at a turn speed of 1.5, an axis value of
  // 2 turns the pivot 3 degrees in this step.
  m_LookAngle = x * m_TurnSpeed;
  m_TiltAngle = -y * m_TurnSpeed;
  m_PivotTargetRot = engine::Euler(m_TiltAngle, m_LookAngle, 0);
  FollowTarget->SetLocalRotation(FollowTarget->LocalRotation() * m_PivotTargetRot);
  const engine::Vector3 euler = FollowTarget->LocalEulerAngles();
  // Combining small yaw and pitch turns in the pivot's own frame builds up roll, so roll is set to
  // 0 each step to keep the horizon level.
  FollowTarget->SetLocalEulerAngles({LimitPitch(euler.x), euler.y, 0});
}

void CameraManager::AddUpdate() {
  FrameDispatch::AddFixedTick(engine::Callback<void()>(this, &CameraManager::TickUpdate));
}

void CameraManager::RemoveUpdate() {
  // Has to name the same object and method as AddUpdate, so the two must be changed together.
  FrameDispatch::RemoveFixedTick(engine::Callback<void()>(this, &CameraManager::TickUpdate));
}

// Angles above 180 stand for negative pitch: 300, which is -60, becomes 340, which is -20; 60
// becomes 40; 355 passes unchanged. Exactly 180 lies in neither range and is returned as it is.
float CameraManager::LimitPitch(float e) {
  if (e > 40 && e < 180) return 40;
  if (e > 180 && e < 340) return 340;
  return e;
}

}  // namespace game
