// CarDriver: the driver's seat of a car kit car. While the car has control,
// each frame the move axes become throttle and steering and the "Jump"
// button (Space, or the touch overlay's button) the brake; the keyboard and
// the on-screen joystick drive it the way they walk the keeper.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class CarDriver : public Component {
 public:
  std::string throttleAxis = "Vertical";
  std::string steerAxis = "Horizontal";
  std::string brakeButton = "Jump";

  void Update() override;
};

}  // namespace engine
