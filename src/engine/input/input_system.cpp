#include "engine/input/input_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

InputSystem::InputSystem() {
  DefineAxis("Horizontal", {});
  DefineAxis("Vertical", {});
  AxisSettings mouse{.gravity = 0, .sensitivity = 1, .snap = false, .delta = true};
  DefineAxis("Mouse X", mouse);
  DefineAxis("Mouse Y", mouse);
}

void InputSystem::DefineAxis(std::string name, AxisSettings settings) {
  axes_.insert_or_assign(std::move(name), InputAxis(settings));
}

void InputSystem::SetAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end()) it = axes_.emplace(std::string(name), InputAxis()).first;
  it->second.SetRaw(value);
}

const InputAxis* InputSystem::FindAxis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return &it->second;
  if (reportedUnknownAxes_.insert(std::string(name)).second)
    Log::Error("Input: axis '" + std::string(name) + "' is not set up");
  return nullptr;
}

float InputSystem::GetAxis(std::string_view name) const {
  const InputAxis* axis = FindAxis(name);
  return axis ? axis->Value() : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  const InputAxis* axis = FindAxis(name);
  return axis ? axis->Raw() : 0.0f;
}

void InputSystem::ReleaseAll() {
  buttons_.ReleaseAll();
  keys_.ReleaseAll();
  for (auto& [name, axis] : axes_) axis.SetRaw(0);
}

void InputSystem::BeginFrame() {
  float dt = Time::UnscaledDeltaTime();
  for (auto& [name, axis] : axes_) axis.Smooth(dt);
  pointer_.BeginFrame();
}

void InputSystem::EndFrame() {
  buttons_.EndFrame();
  keys_.EndFrame();
  touches_.EndFrame();
  pointer_.EndFrame();
  for (auto& [name, axis] : axes_) axis.EndFrame();
}

}  // namespace engine
