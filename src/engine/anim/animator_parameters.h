// AnimatorParameters: the live values of one animator's parameters by name
// (float, int, bool, trigger), with the per-parameter velocity that damped
// float writes carry from frame to frame. Names not declared by the
// controller are created on their first write, with one warning each.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorParameters {
 public:
  // `owner` names the animator in warnings.
  void Reset(const AnimatorController* controller, std::string owner = {});

  void SetFloat(std::string_view name, float value);
  // Smoothly toward `value` with `dampTime` as the smoothing time.
  void SetFloat(std::string_view name, float value, float dampTime, float dt);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  // A parameter's value as a number, for conditions and root-motion terms.
  float Number(std::string_view name) const;
  bool Test(const AnimatorCondition& condition) const;
  // Clears the triggers a transition's conditions used: each fires it once.
  void ConsumeTriggers(const AnimatorTransition& transition);

 private:
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float number = 0;  // float, int and bool/trigger (0 or 1) values
    float velocity = 0;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  const Value* Find(std::string_view name) const;
  bool Finite(std::string_view name, float value) const;
  Value& Slot(std::string_view name, AnimatorParameterType type);

  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  const AnimatorController* controller_ = nullptr;
  std::string owner_;
};

}  // namespace engine
