#include "app/runner/script_player.h"

#include <algorithm>
#include <string>

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace app {

namespace {

using engine::Log;

std::string Where(const ScriptCommand& command) {
  return "Script line " + std::to_string(command.line) + ": ";
}

}  // namespace

void ScriptPlayer::BeforeFrame(engine::World& world, double time) {
  // Releases first, so a press and a release of the same frame do not cancel.
  // One pass that keeps the waiting ones in order: many releases due at once
  // cost what they number, not its square.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < releases_.size(); ++i) {
    Release& release = releases_[i];
    bool due = release.command.action == ScriptAction::Drag ? Drag(world, release, time)
                                                            : release.time <= time + 1e-9;
    if (due)
      End(world, release);
    else if (kept++ != i)
      releases_[kept - 1] = std::move(release);
  }
  releases_.resize(kept);
  while (next_ < commands_.size() && commands_[next_].time <= time + 1e-9)
    Start(world, commands_[next_++], time);
}

void ScriptPlayer::Start(engine::World& world, const ScriptCommand& command, double time) {
  auto& input = world.System<engine::InputSystem>();
  // One-frame presses release before the next frame.
  Release release{time + command.duration, command, time};
  bool releases = true;
  switch (command.action) {
    case ScriptAction::PressUiButton:
      PressUiButton(world, command);
      releases = false;
      break;
    case ScriptAction::HoldAxis:
    case ScriptAction::SetAxis:
      input.SetAxis(command.name, command.value);
      releases = command.action == ScriptAction::HoldAxis;
      break;
    case ScriptAction::Button:
    case ScriptAction::HoldButton:
      input.PressButton(command.name);
      break;
    case ScriptAction::Key:
    case ScriptAction::HoldKey:
      input.SetKey(command.key, true);
      break;
    case ScriptAction::Tap:
    case ScriptAction::Drag:
      if (auto point = PointerDownOn(world, command))
        release.point = *point;
      else
        releases = false;
      break;
  }
  if (releases) releases_.push_back(release);
}

// The pointer moves evenly to its end, stays there one frame so the last step
// is reported as a drag, then lets go.
bool ScriptPlayer::Drag(engine::World& world, Release& drag, double time) {
  if (drag.atEnd) return true;
  double t = std::clamp((time - drag.start) / drag.command.duration, 0.0, 1.0);
  engine::Vector2 offset{drag.command.value, drag.command.value2};
  world.System<engine::InputSystem>().PointerMove(drag.point + offset * static_cast<float>(t));
  drag.atEnd = t >= 1;
  return false;
}

void ScriptPlayer::End(engine::World& world, const Release& release) {
  const ScriptCommand& command = release.command;
  auto& input = world.System<engine::InputSystem>();
  switch (command.action) {
    case ScriptAction::HoldAxis:
      input.SetAxis(command.name, 0);
      break;
    case ScriptAction::Button:
    case ScriptAction::HoldButton:
      input.ReleaseButton(command.name);
      break;
    case ScriptAction::Key:
    case ScriptAction::HoldKey:
      input.SetKey(command.key, false);
      break;
    case ScriptAction::Tap:
      input.PointerUp(release.point);
      break;
    case ScriptAction::Drag:
      input.PointerUp(release.point + engine::Vector2(command.value, command.value2));
      break;
    case ScriptAction::PressUiButton:
    case ScriptAction::SetAxis:
      break;
  }
}

void ScriptPlayer::PressUiButton(engine::World& world, const ScriptCommand& command) {
  engine::GameObject* object = world.Find(command.name);
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    Log::Warning(Where(command) + "no active button named '" + command.name + "'");
    return;
  }
  // Logged first, so what the click does reads after it.
  Log::Info(Where(command) + "press " + command.name);
  if (!button->Click())
    Log::Warning(Where(command) + "button '" + command.name + "' cannot be pressed now");
}

// The pointer goes down where the object shows on screen, so whatever the
// player would hit there (the object or something in front of it) takes it.
std::optional<engine::Vector2> ScriptPlayer::PointerDownOn(engine::World& world,
                                                           const ScriptCommand& command) {
  engine::GameObject* object = world.Find(command.name);
  if (!object) {
    Log::Warning(Where(command) + "no active object named '" + command.name + "' to press");
    return std::nullopt;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    Log::Warning(Where(command) + "no main camera to reach '" + command.name + "' through");
    return std::nullopt;
  }
  engine::Vector3 target = object->transform().Position();
  if (auto* collider = object->GetComponent<engine::Collider>())
    target = collider->GetBounds().center;
  engine::Vector3 screen = camera->WorldToScreenPoint(target);
  if (screen.z <= 0) {
    Log::Warning(Where(command) + "'" + command.name + "' is behind the camera");
    return std::nullopt;
  }
  engine::Vector2 point{screen.x, screen.y};
  world.System<engine::InputSystem>().PointerDown(point);
  Log::Info(Where(command) + (command.action == ScriptAction::Drag ? "drag " : "tap ") +
            command.name);
  return point;
}

}  // namespace app
