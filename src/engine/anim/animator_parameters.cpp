/*
 * Holds each parameter as one float whatever its type, so that conditions and root motion can read
 * them all alike. Reset fills the table from the controller's defaults, writes go through Slot,
 * which creates missing names, and reads give 0 or false for an unknown name without creating it.
 */
#include "engine/anim/animator_parameters.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace engine {

// The controller is kept as a plain pointer and read later for warnings, so it must stay alive
// until the next Reset.
void AnimatorParameters::Reset(const AnimatorController* controller, std::string owner) {
  values_.clear();
  controller_ = controller;
  owner_ = std::move(owner);
  if (!controller) return;
  for (const AnimatorParameter& p : controller->parameters) {
    Value v;
    v.type = p.type;
    switch (p.type) {
      case AnimatorParameterType::Float: v.number = p.defaultFloat; break;
      case AnimatorParameterType::Int: v.number = static_cast<float>(p.defaultInt); break;
      case AnimatorParameterType::Bool: v.number = p.defaultBool ? 1.0f : 0.0f; break;
      case AnimatorParameterType::Trigger: v.number = 0; break;
    }
    // emplace does not overwrite, so the first of two parameters with the same name sets the type
    // and default.
    values_.emplace(p.name, v);
  }
}

const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

// The type matters only when the slot is created. A trigger written through SetBool stays a
// trigger and is still cleared when a transition uses it.
AnimatorParameters::Value& AnimatorParameters::Slot(std::string_view name, AnimatorParameterType type) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    if (controller_)
      Log::Warning("Animator on '" + owner_ + "': parameter '" + std::string(name) + "' is not in controller '" +
                   controller_->name + "'");
    it = values_.emplace(std::string(name), Value{type, 0, 0}).first;
  }
  return it->second;
}

bool AnimatorParameters::Finite(std::string_view name, float value) const {
  if (std::isfinite(value)) return true;
  Log::Error("Animator on '" + owner_ + "': parameter '" + std::string(name) + "' refused a non-finite value");
  return false;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
  if (!Finite(name, value)) return;
  Value& v = Slot(name, AnimatorParameterType::Float);
  v.number = value;
  // A direct write drops the carried velocity, so the next damped write starts from rest.
  v.velocity = 0;
}

void AnimatorParameters::SetFloat(std::string_view name, float value, float dampTime, float dt) {
  if (!Finite(name, value) || !Finite(name, dampTime)) return;
  // Fetched before the time check, so even a paused frame creates the parameter.
  Value& v = Slot(name, AnimatorParameterType::Float);
  // A paused frame leaves the value where it is (and keeps the velocity finite).
  if (!(dt > 0)) return;
  v.number = SmoothDamp(v.number, value, v.velocity, dampTime, dt);
  if (!std::isfinite(v.velocity)) v.velocity = 0;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
  const Value* v = Find(name);
  return v ? v->number : 0.0f;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly only up to 16,777,216 in size; larger ones may be rounded.
  Slot(name, AnimatorParameterType::Int).number = static_cast<float>(value);
}

int AnimatorParameters::GetInteger(std::string_view name) const {
  const Value* v = Find(name);
  // Rounds to nearest, with halves away from zero: 2.5 reads as 3 and -2.5 as -3.
  return v ? static_cast<int>(std::lround(v->number)) : 0;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
  Slot(name, AnimatorParameterType::Bool).number = value ? 1.0f : 0.0f;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
  const Value* v = Find(name);
  return v && v->number != 0.0f;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
  Slot(name, AnimatorParameterType::Trigger).number = 1;
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
  Slot(name, AnimatorParameterType::Trigger).number = 0;
}

float AnimatorParameters::Number(std::string_view name) const {
  const Value* v = Find(name);
  return v ? v->number : 0.0f;
}

// Equality is exact, which suits ints and bools stored as whole numbers but rarely a damped float.
// An unknown parameter counts as 0, so IfNot passes for it.
bool AnimatorParameters::Test(const AnimatorCondition& c) const {
  float n = Number(c.parameter);
  switch (c.mode) {
    case ConditionMode::If: return n != 0.0f;
    case ConditionMode::IfNot: return n == 0.0f;
    case ConditionMode::Greater: return n > c.threshold;
    case ConditionMode::Less: return n < c.threshold;
    case ConditionMode::Equals: return n == c.threshold;
    case ConditionMode::NotEqual: return n != c.threshold;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    auto it = values_.find(c.parameter);
    // Bools in the same conditions keep their value; only slots created as triggers are cleared.
    if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.number = 0;
  }
}

}  // namespace engine
