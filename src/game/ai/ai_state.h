// The pluggable state machine of a creature: a state runs its actions every
// frame and then each transition in order, switching to the transition's
// true or false state (the controller's RemainInState means stay); the last
// switch of a frame wins. States, actions and conditions are shared data.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class AIController;
class AIState;

class AIAction {
 public:
  virtual ~AIAction() = default;
  virtual void Act(AIController& controller) = 0;
  virtual void DrawGizmos(AIController& /*controller*/) {}
};

class AICondition {
 public:
  virtual ~AICondition() = default;
  virtual bool Condition(AIController& controller) = 0;
  virtual void DrawGizmos(AIController& /*controller*/) {}
};

struct AITransition {
  std::shared_ptr<AICondition> Condition;
  // Weak: states name each other in cycles. An unset state means stay.
  std::weak_ptr<AIState> TrueState;
  std::weak_ptr<AIState> FalseState;
};

class AIState {
 public:
  std::string name;  // for the log
  std::vector<std::shared_ptr<AIAction>> Actions;
  std::vector<AITransition> Transitions;

  void UpdateState(AIController& controller);
};

}  // namespace game
