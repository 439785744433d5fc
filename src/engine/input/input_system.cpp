/*
 * Gathers what is fed between frames and turns it into the state a frame reads. Key events go into
 * the key states and on to bound buttons at once, while axis keys are polled in BeginFrame, which
 * then smooths the axes and delivers the pointer's reports. EndFrame clears what belongs to one
 * frame, so both must run once around each frame's game code.
 */
#include "engine/input/input_system.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

InputSystem::InputSystem() {
  DefineAxis("Horizontal", {});
  DefineAxis("Vertical", {});
  AxisSettings mouse{.gravity = 0, .sensitivity = 1, .snap = false, .delta = true};
  DefineAxis("Mouse X", mouse);
  DefineAxis("Mouse Y", mouse);
  BindAxisKeys("Horizontal", {Key::A, Key::D, Key::LeftArrow, Key::RightArrow});
  BindAxisKeys("Vertical", {Key::S, Key::W, Key::DownArrow, Key::UpArrow});
  BindAxisKeys("Mouse X", {Key::Q, Key::E});
  BindButtonKey("Jump", Key::Space);
  BindButtonKey("Run", Key::LeftShift);
  BindButtonKey("Pee", Key::P);
}

void InputSystem::BindAxisKeys(std::string_view axis, AxisKeys keys) {
  axisKeys_.insert_or_assign(std::string(axis), AxisKeyBinding{keys, false});
}

void InputSystem::BindButtonKey(std::string_view button, Key key) {
  // A multimap, so one key can press several buttons and a button can have several keys.
  buttonKeys_.emplace(key, std::string(button));
  DefineButton(button);
}

std::vector<std::string> InputSystem::AxisNames() const {
  std::vector<std::string> names;
  for (const auto& [name, axis] : axes_) names.push_back(name);
  return names;
}

void InputSystem::SetKey(Key key, bool down) {
  down ? keys_.Press(key) : keys_.Release(key);
  auto [first, last] = buttonKeys_.equal_range(key);
  for (auto it = first; it != last; ++it) down ? buttons_.Press(it->second) : buttons_.Release(it->second);
}

void InputSystem::ApplyAxisKeys() {
  auto held = [this](Key k) { return k != Key::Count && keys_.Held(k); };
  for (auto& [name, binding] : axisKeys_) {
    const AxisKeys& k = binding.keys;
    // Opposite keys cancel to 0 yet still count as pressed, and two keys for the same side add
    // only 1: A with the left arrow gives -1, not -2.
    float value = 0;
    if (held(k.positive) || held(k.altPositive)) value += 1;
    if (held(k.negative) || held(k.altNegative)) value -= 1;
    bool pressed = held(k.positive) || held(k.altPositive) || held(k.negative) || held(k.altNegative);
    // Keys own the axis only while one is held; otherwise the joystick's value stays.
    if (pressed || binding.driving) SetAxis(name, value);
    // Remembered so that the frame after the last key goes up still writes one 0; without it a
    // non-delta axis would stay at its last key value.
    binding.driving = pressed;
  }
}

void InputSystem::DefineAxis(std::string name, AxisSettings settings) {
  axes_.insert_or_assign(std::move(name), InputAxis(settings));
}

bool InputSystem::Finite(std::string_view what, Vector2 position) {
  if (std::isfinite(position.x) && std::isfinite(position.y)) return true;
  Log::Error("Input: a " + std::string(what) + " position that is not finite was dropped");
  return false;
}

void InputSystem::SetAxis(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    Log::Error("Input: axis '" + std::string(name) + "' was fed a value that is not finite");
    return;
  }
  auto it = axes_.find(name);
  // Feeding an unknown name creates the axis with default settings, whereas reading one only logs
  // and gives 0.
  if (it == axes_.end()) it = axes_.emplace(std::string(name), InputAxis()).first;
  it->second.SetRaw(value);
}

const InputAxis* InputSystem::FindAxis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return &it->second;
  // The insert succeeds only the first time, so a name read every frame is logged once.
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
  // Keys come before smoothing, so a key pressed since the last frame already moves the axis in
  // this one.
  ApplyAxisKeys();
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
