/*
 * Builds the walking character's animator controller in code: parameters first, then the states,
 * then the timed returns to "Locomotion". "Jump" and "Drive" get no transition out, so whoever
 * starts them must also start the state that follows.
 */
#include "game/player/locomotion_animator.h"

namespace game {

using engine::AnimatorParameterType;
using engine::AnimatorState;

std::shared_ptr<engine::AnimatorController> MakeLocomotionController(const LocomotionSpeeds& speeds) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "Locomotion";
  // The order matters: the default for "Run" is set below by its index, 2.
  for (const char* name : {"Walk", "Turn", "Run", "JumpHeight", "JumpForward", "AngleDeltaRad"})
    c->parameters.push_back({name, AnimatorParameterType::Float});
  for (const char* name : {"OnGround", "CanMove", "Jumping", "Interacting", "Action"})
    c->parameters.push_back({name, AnimatorParameterType::Bool});
  c->parameters[2].defaultFloat = 3;  // "Run" rests at 3 while walking

  // A factor of zero or less counts as 1, which avoids dividing by zero. With the defaults,
  // walking stores 2 / 101, about 0.0198, and the controller's factor of 101 brings it back to 2
  // m/s.
  float k = speeds.rootMotionFactor > 0 ? speeds.rootMotionFactor : 1;
  AnimatorState locomotion{.name = "Locomotion", .length = 1, .loop = true};
  locomotion.rootMotion.push_back({.parameter = "Walk", .velocity = {0, 0, speeds.walk / k}});
  // Holds just the part above walking: 2 from "Walk" plus 3 from "Run" at 100 gives the full 5
  // m/s.
  locomotion.rootMotion.push_back(
      {.parameter = "Run", .from = 3, .to = 100, .velocity = {0, 0, (speeds.run - speeds.walk) / k}});
  AnimatorState jump{.name = "Jump", .length = speeds.jumpLength, .loop = false};
  jump.setBoolsOnEnter = {{"Jumping", true}};
  AnimatorState land{.name = "Land", .length = speeds.landLength, .loop = false};
  land.setBoolsOnEnter = {{"Jumping", false}};
  AnimatorState runLand = land;
  runLand.name = "RunLand";
  // Seated actions (driving) hold still; "None" ends an action and hands
  // straight back to walking.
  AnimatorState drive{.name = "Drive", .length = 1, .loop = true};
  AnimatorState none{.name = "None", .length = 0.01f, .loop = false};
  // A pick-up (the shovel while cleaning) holds the keeper still for its length.
  AnimatorState pickUp{.name = "PickUp", .length = 0.8f, .loop = false};
  c->states = {locomotion, jump, land, runLand, drive, pickUp, none};
  // An exit time of 1 lets the state play to its end before the 0.1 blend.
  for (const char* from : {"Land", "RunLand", "PickUp", "None"})
    c->transitions.push_back({.from = from, .to = "Locomotion", .hasExitTime = true, .exitTime = 1,
                              .duration = 0.1f});
  return c;
}

}  // namespace game
