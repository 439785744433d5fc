// AnimatorController: the data an Animator plays. Named states (length, loop,
// playback speed, root motion), transitions between them (conditions on
// parameters, exit time, fade duration) and the parameters with defaults.
// Controllers are shared by every animator that uses them and never change
// while playing; build them once, then hand a shared_ptr to the animators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// One contribution to a state's root motion: the parameter's value mapped from
// [from, to] onto [minWeight, maxWeight] scales the velocities (local frame,
// units and degrees per second at state speed 1).
struct RootMotionTerm {
  std::string parameter;
  float from = 0;
  float to = 1;
  float minWeight = 0;
  float maxWeight = 1;
  Vector3 velocity{0, 0, 0};
  Vector3 angularVelocity{0, 0, 0};
};

// A named event at a point of a state's clip (what a clip's event marker
// calls): `function` with an optional text argument.
struct AnimationEvent {
  float normalizedTime = 0;  // 0..1 through the clip
  std::string function;
  std::string stringParameter;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1
  bool loop = true;
  float speed = 1;
  std::string speedParameter;  // multiplies speed when set
  Vector3 rootVelocity{0, 0, 0};
  Vector3 rootAngularVelocity{0, 0, 0};
  std::vector<RootMotionTerm> rootMotion;
  // Bools written when the state is entered (what a state script would do).
  std::vector<std::pair<std::string, bool>> setBoolsOnEnter;
  std::vector<AnimationEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to itself)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of `from`
  float duration = 0.1f;
  bool fixedDuration = true;  // seconds, else a fraction of `from`'s length
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorParameter* FindParameter(std::string_view parameterName) const;
  const AnimatorState* DefaultState() const;
  // One line per problem (missing states, bad lengths, unknown parameters).
  std::vector<std::string> Validate() const;
};

}  // namespace engine
