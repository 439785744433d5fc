// GameManager's drive mode: the player gets into a zoo car (its seat action
// places the body, the car takes the move axes, the chase camera follows) and
// out again.
#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/car_controller.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_manager.h"
#include "engine/camera/chase_camera.h"
#include "game/player/camera_manager.h"
#include "game/player/character_controller.h"
#include "game/player/controller_input_manager.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/ui_manager.h"

namespace game {

// An index outside the list and an entry with no car both end in the error, leaving the current
// Car and Act as they were. Both are set before the mode change, which reads them.
void GameManager::DriveCar(int index) {
  const ZooCar* car = engine::ElementAt(Cars, index);
  if (!car || !car->Car) {
    engine::Log::Error("GameManager: no car " + std::to_string(index) + " to drive");
    return;
  }
  Car = car->Car;
  Act = car->Act;
  ChangeToDriveMode(true);
}

// No driving flag is kept here; the answer comes from the car itself, so it follows TakeControl
// and ReleaseControl.
bool GameManager::Driving() const { return Car && Car->AcceptsControl(); }

void GameManager::ChangeToDriveMode(bool isDrive) {
  // Refused before anything is changed, so the player can still walk. It also guarantees a car for
  // the parenting and camera target further down. Leaving drive mode is allowed without one.
  if (isDrive && !Car) {
    engine::Log::Error("GameManager: drive mode needs a car (DriveCar)");
    return;
  }
  if (Player) {
    engine::GameObject& body = Player->gameObject();
    // A kinematic body with its collider off is not pushed by physics or by the car around it, and
    // with input and walking disabled nothing else competes with the seat. Leaving reverses the
    // four switches.
    if (auto* rb = body.GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(isDrive);
    if (auto* collider = body.GetComponent<engine::Collider>()) collider->SetEnabled(!isDrive);
    if (auto* input = body.GetComponent<ControllerInputManager>()) input->SetEnabled(!isDrive);
    if (auto* walker = body.GetComponent<CharacterController>()) walker->SetEnabled(!isDrive);
  }
  if (Car) {
    if (isDrive) Car->TakeControl(); else Car->ReleaseControl();
    Car->SetMotor(isDrive);
  }
  if (CameraManager* cameras = CameraManager::Instance()) cameras->ChangeToDriveMode(isDrive);
  if (UIManager* ui = UIManager::Instance()) ui->ChangeToDriveMode(isDrive);
  if (isDrive) {
    engine::Log::Info("Enter");
    // As a child of the car the body travels with it.
    if (Player) Player->transform().SetParent(&Car->transform());
    if (Act) Act->SetAction();
    // The target is set on entry only, since the chase camera has to follow whichever car was
    // chosen last.
    if (CameraManager* cameras = CameraManager::Instance(); cameras && cameras->CarCamera)
      cameras->CarCamera->target = &Car->transform();
  } else if (Act) {
    Act->StopAction();
  }
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
  GoogleAnalytic("Using Car");
}

}  // namespace game
