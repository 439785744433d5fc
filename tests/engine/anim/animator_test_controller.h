// A small controller for the animator tests: a locomotion state whose root
// speed follows "Forward", a jump that lands through a trigger, and a land
// state that returns to locomotion at its exit time.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace anim_test {

inline std::shared_ptr<engine::AnimatorController> MakeController() {
  using namespace engine;
  auto c = std::make_shared<AnimatorController>();
  c->name = "TestKeeper";
  c->parameters = {{"Forward", AnimatorParameterType::Float},
                   {"Turn", AnimatorParameterType::Float},
                   {"Grounded", AnimatorParameterType::Bool, 0, 0, true},
                   {"Land", AnimatorParameterType::Trigger},
                   {"Jumping", AnimatorParameterType::Bool}};
  AnimatorState locomotion{.name = "Locomotion", .length = 1, .loop = true};
  locomotion.rootMotion.push_back({.parameter = "Forward", .velocity = {0, 0, 3}});
  locomotion.rootMotion.push_back({.parameter = "Turn", .from = -1, .to = 1, .minWeight = -1,
                                   .maxWeight = 1, .angularVelocity = {0, 90, 0}});
  AnimatorState jump{.name = "Jump", .length = 0.5f, .loop = false, .rootVelocity = {0, 0, 1}};
  jump.setBoolsOnEnter = {{"Jumping", true}};
  AnimatorState land{.name = "Land", .length = 0.4f, .loop = false};
  land.setBoolsOnEnter = {{"Jumping", false}};
  c->states = {locomotion, jump, land};
  c->transitions.push_back({.from = "Jump", .to = "Land",
                            .conditions = {{"Land", ConditionMode::If, 0}}, .duration = 0});
  c->transitions.push_back({.from = "Land", .to = "Locomotion", .hasExitTime = true,
                            .exitTime = 1, .duration = 0});
  return c;
}

}  // namespace anim_test
