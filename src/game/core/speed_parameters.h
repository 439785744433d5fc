// SpeedParameters: the movement values of one character form (walk and run
// speed, turn speeds, an optional ground check of its own). GameManager holds
// one per form and applies it to the CharacterController when the form changes.
#pragma once

#include <memory>
#include <string>

namespace game {

struct Grounder;

struct SpeedParameters {
  std::string name;
  float walkspeed = 2;
  float runspeed = 5;
  float StationaryTurnSpeed = 180;
  float MovTurnSpeed = 360;
  bool ReplaceGrounder = false;
  std::shared_ptr<const Grounder> P_Grounder;
};

}  // namespace game
