// CameraManager: the zoo scene's camera rig. It turns the follow pivot from the
// camera axes every physics step (pitch kept within -20..+40 degrees), turns
// the view back behind the player, switches the form cameras and camera
// groups, sets the director's default blend and update timing, shakes the
// view and switches to the car chase camera in drive mode.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/core/instance.h"
#include "game/core/update_optimizer.h"

namespace engine {
class CameraDirector;
class VirtualCamera;
class OrbitCamera;
class ImpulseSource;
class ChaseCamera;
struct CameraBlend;
enum class CameraUpdateMethod;
}  // namespace engine

namespace game {

class ControllerInputManager;
class FrameDispatch;

class CameraManager : public engine::Component,
                      public LookupInstance<CameraManager>,
                      public IUpdateOptimizer {
 public:
  bool InitFromGameManager = true;
  engine::Ref<engine::CameraDirector> CameraBrain;
  std::vector<engine::Ref<engine::VirtualCamera>> MainCams;
  std::vector<engine::Ref<engine::VirtualCamera>> DinoCams;
  std::vector<engine::Ref<engine::VirtualCamera>> RidingAnimalCams;
  engine::Ref<engine::GameObject> StateCamDefault;
  engine::Ref<engine::GameObject> HoveringStateCamera;
  std::vector<engine::Ref<engine::GameObject>> StateCamsRidingAnimals;
  engine::Ref<engine::Transform> FollowTarget;
  engine::Vector3 FollowTargetOffset{0, 0, 0};
  engine::Ref<engine::ChaseCamera> CarCamera;
  std::vector<engine::Ref<engine::OrbitCamera>> MainCamera;
  engine::Ref<engine::ImpulseSource> DefaultCameraShaker;
  float m_TurnSpeed = 1.5f;
  float m_LookAngle = 0;
  float m_TiltAngle = 0;
  engine::Quaternion m_PivotTargetRot{1, 0, 0, 0};
  engine::Ref<FrameDispatch> gameManager;  // the scene's GameManager
  engine::Ref<ControllerInputManager> Controller;
  float x = 0;
  float y = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override { AddUpdate(); }
  void OnDisable() override { RemoveUpdate(); }

  void Init();
  void Shake();
  void ChangeCameraUpdateMode(engine::CameraUpdateMethod method);
  void CameraRotateTo(float /*X*/) {}
  void CameraFollow() {}
  void ChangeCamera(int index);
  void ChangeCameraDino(int index);
  void ChangeCameraRidingAnimal(int index);
  void ChangeStateCamRidingAnimals(int index);
  void DefaultStateCamState(bool state);
  void CameraResetBack();
  void CameraResetSpecificPoint(const engine::Transform& target);
  void ChangeToDriveMode(bool isDrive);
  void CameraBlendModeEaseInOut(bool EaseInOut);
  void BlendModeChange(const engine::CameraBlend& blend);
  // The main camera's object on or off (scene events switch it).
  void SetMainCameraActive(bool active);

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override { CameraInputCheck(); }

  // The pitch limit of the pivot: e in [0, 360) kept out of (40, 180) and
  // (180, 340).
  static float LimitPitch(float e);

 private:
  void CameraInputCheck();
  void ToFirstPlace(const std::vector<engine::Ref<engine::VirtualCamera>>& cams, int index,
                    const char* list);
  void DeactivateFormCameras();
  engine::Transform* PlayerTransform() const;
};

}  // namespace game
