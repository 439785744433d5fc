/*
 * Looks up states and parameters by name and checks a controller's data for mistakes. The lookups
 * scan in order and return pointers into the controller's own vectors, so those must not change
 * while an animator holds a result. An unknown name gives null, and the first of several equal
 * names wins.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const AnimatorState& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
  // A default that names an unknown state gives null; it does not fall back to the first state.
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  auto where = [this](const std::string& what) { return "controller '" + name + "': " + what; };
  if (states.empty()) problems.push_back(where("has no states"));
  if (!defaultState.empty() && !FindState(defaultState))
    problems.push_back(where("default state '" + defaultState + "' does not exist"));
  for (const AnimatorState& s : states) {
    // Written as a negation so that NaN is caught too. Playback divides by the length, so zero
    // must be reported as well.
    if (!(s.length > 0) || !std::isfinite(s.length))
      problems.push_back(where("state '" + s.name + "' needs a positive length"));
    for (const RootMotionTerm& t : s.rootMotion)
      if (!FindParameter(t.parameter))
        problems.push_back(where("state '" + s.name + "' reads unknown parameter '" + t.parameter + "'"));
  }
  for (const AnimatorTransition& t : transitions) {
    // An empty source is valid and means any state.
    if (!t.from.empty() && !FindState(t.from))
      problems.push_back(where("transition from unknown state '" + t.from + "'"));
    if (!FindState(t.to)) problems.push_back(where("transition to unknown state '" + t.to + "'"));
    for (const AnimatorCondition& c : t.conditions)
      if (!FindParameter(c.parameter))
        problems.push_back(where("transition to '" + t.to + "' tests unknown parameter '" + c.parameter + "'"));
  }
  return problems;
}

}  // namespace engine
