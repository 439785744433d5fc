// The conditions of a creature's transitions: seeing the player inside the
// view cone (with a clear line to its detection box) or hearing it from
// behind, keeping it within chase range, and having caught it.
#pragma once

#include <string>

#include "game/ai/ai_state.h"

namespace game {

class LookForPlayerCondition : public AICondition {
 public:
  std::string DetectAnimationState = "Detect";
  std::string DetectFromBackAnimationState = "DetectFromBack";
  std::string LookingAroundAnimationBoolName = "LookingAround";
  float viewRadius = 10;
  float hearCloseRadius = 3;
  float hearFarRadius = 6;
  float viewAngle = 90;  // degrees, the cone's full width
  bool Condition(AIController& controller) override;
};

class ChaseCondition : public AICondition {
 public:
  std::string TargetLostAnimationState = "TargetLost";
  float ChaseRadius = 5;
  bool Condition(AIController& controller) override;
};

class TargetCaughtCondition : public AICondition {
 public:
  float CaughtRadius = 1;
  bool Condition(AIController& controller) override;
};

}  // namespace game
