// LerpValue: eases a character into or out of a pose by moving the weight of
// an inverse-kinematics solver over Duration seconds, one step per frame, the
// last step landing exactly on the end value. Each call runs on its own.
// A solver is given as a WeightTarget: the solver object (the fade stops if
// it is destroyed) and how to write its weight.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

struct WeightTarget {
  engine::Ref<engine::Object> solver;
  std::function<void(float)> setWeight;

  explicit operator bool() const { return solver && setWeight; }
};

class LerpValue : public engine::Component {
 public:
  WeightTarget IK;
  float Duration = 0.5f;

  // The own solver's weight from start to end.
  void Lerp(int start, int end);
  // The given solver's weight from 0 to 1, or from 1 to 0.
  void Lerp(const WeightTarget& solver);
  void Unlerp(const WeightTarget& solver);

 private:
  void Fade(const WeightTarget& solver, float from, float to);
  engine::Routine FadeRoutine(WeightTarget solver, float from, float to);
};

}  // namespace game
