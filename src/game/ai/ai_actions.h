// The actions a creature's states perform every frame: patrol the route,
// chase the player, play a reaction once (or again after it ends), and the
// catch (which plays the caught cut-scene).
#pragma once

#include <string>

#include "game/ai/ai_state.h"

namespace game {

class PatrolAction : public AIAction {
 public:
  float PatrolSpeed = 0.5f;
  void Act(AIController& controller) override;
};

class ChaseAction : public AIAction {
 public:
  float ChaseSpeed = 1;
  void Act(AIController& controller) override;
};

class ReactionAction : public AIAction {
 public:
  bool SingleReactionState = true;
  std::string ReactionAnimationName;
  std::string ReactionFacialAnimationName;
  void Act(AIController& controller) override;
};

class CaughtAction : public AIAction {
 public:
  void Act(AIController& controller) override;
};

}  // namespace game
