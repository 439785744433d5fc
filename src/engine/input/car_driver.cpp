/*
 * Polls two axes and a button each update and passes them to the object's CarController, with the
 * brake either 0 or 1.
 */
#include "engine/input/car_driver.h"

#include "engine/input/input.h"
#include "engine/physics/car_controller.h"

namespace engine {

void CarDriver::Update() {
  CarController* car = GetComponent<CarController>();
  if (!car || !car->AcceptsControl()) return;
  car->SetDriverInput(Input::GetAxis(throttleAxis), Input::GetAxis(steerAxis),
                      Input::GetButton(brakeButton) ? 1.0f : 0.0f);
}

}  // namespace engine
