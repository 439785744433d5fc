/*
 * Walks the command list with a cursor and keeps a list of releases for whatever is still held.
 * Each BeforeFrame call first moves or ends what is held, then feeds held axes again, then starts
 * the lines now due, so a press begun in one call is ended by a later call at the earliest. Tap
 * and drag targets are found by FindScreenTarget, and the press goes to the UI pointer or the
 * input system. The first failure drops the pending releases and makes later calls do nothing.
 */
#include "app/runner/script_player.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/runner/screen_target.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/app_links.h"
#include "engine/ui/button.h"

namespace app {

namespace {

using engine::Log;

std::string Where(const ScriptCommand& command) {
  return "Script line " + std::to_string(command.line) + ": ";
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// What the line does, for the log.
std::string Describe(const ScriptCommand& command) {
  const std::string held = command.duration > 0 ? " for " + Number(command.duration) + " s" : "";
  switch (command.action) {
    case ScriptAction::HoldAxis: return "hold axis " + command.name + " at " + Number(command.value) + held;
    case ScriptAction::SetAxis: return "axis " + command.name + " := " + Number(command.value);
    case ScriptAction::Button: return "button " + command.name;
    case ScriptAction::HoldButton: return "hold button " + command.name + held;
    case ScriptAction::Key: return "key " + command.name;
    case ScriptAction::HoldKey: return "hold key " + command.name + held;
    case ScriptAction::PressUiButton: return "press " + command.name;
    case ScriptAction::Tap: return "tap " + command.name;
    case ScriptAction::Drag: return "drag " + command.name;
    case ScriptAction::DeepLink: return "deep link";
    case ScriptAction::Finger:
      return "finger " + command.name + " at (" + Number(command.value) + ", " + Number(command.value2) +
             ") moves (" + Number(command.value3) + ", " + Number(command.value4) + ")" + held;
  }
  return command.name;
}

}  // namespace

void ScriptPlayer::BeforeFrame(engine::World& world, double time) {
  if (failure_) return;
  // Releases first, so a press and a release of the same frame do not cancel.
  // One pass that keeps the waiting ones in order: many releases due at once
  // cost what they number, not its square.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < releases_.size(); ++i) {
    Release& release = releases_[i];
    const ScriptAction action = release.command.action;
    // Drags and fingers take a step each frame and tell by themselves when they are done; the
    // others wait for their time. The tolerance absorbs rounding in summed times: a hold of 0.2
    // begun at 0.1 ends at 0.30000000000000004, and would otherwise miss a frame starting at 0.3.
    bool due = action == ScriptAction::Drag     ? Drag(world, release, time)
               : action == ScriptAction::Finger ? MoveFinger(world, release, time)
                                                : release.time <= time + 1e-9;
    // The counter moves on for each waiting entry, but an entry already in its slot is not moved
    // onto itself. With A, B and C held and B due, C moves to slot 1 and the list shrinks to two.
    if (due)
      End(world, release);
    else if (kept++ != i)
      releases_[kept - 1] = std::move(release);
  }
  releases_.resize(kept);
  // After the releases, so an axis just let go is not fed again, and before the new lines, so a
  // SetAxis due now on the same axis wins this frame.
  HoldAxes(world);
  // Stops at the first line not yet due, so the commands must be in time order. The failure is
  // tested each round because any Start may set it.
  while (!failure_ && next_ < commands_.size() && commands_[next_].time <= time + 1e-9)
    Start(world, commands_[next_++], time);
}

// Mouse axes hold one frame's movement; a held one is fed again every frame.
void ScriptPlayer::HoldAxes(engine::World& world) {
  auto& input = world.System<engine::InputSystem>();
  for (const Release& r : releases_)
    if (r.command.action == ScriptAction::HoldAxis) input.SetAxis(r.command.name, r.command.value);
}

// The pending releases are dropped after ReleaseAll, so no End runs for them later. The cursor has
// already passed the failed line, so NotStarted counts only the lines after it.
void ScriptPlayer::Fail(engine::World& world, const ScriptCommand& command, const std::string& message) {
  Log::Error(Where(command) + message);
  failure_ = ScriptError{command.line, message};
  world.System<engine::InputSystem>().ReleaseAll();
  releases_.clear();
}

void ScriptPlayer::Start(engine::World& world, const ScriptCommand& command, double time) {
  auto& input = world.System<engine::InputSystem>();
  // One-frame presses release before the next frame.
  Release release{time + command.duration, command, time};
  bool releases = true;
  // These three log for themselves: tap and drag add the point they found, and a target that is
  // not found gives only the error.
  if (command.action != ScriptAction::Tap && command.action != ScriptAction::Drag &&
      command.action != ScriptAction::PressUiButton)
    Log::Info(Where(command) + Describe(command));
  switch (command.action) {
    case ScriptAction::PressUiButton:
      PressUiButton(world, command);
      releases = false;
      break;
    case ScriptAction::DeepLink:
      world.System<engine::AppLinks>().SendDeepLink(command.name);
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
      releases = PointerDownOn(world, command, release);
      break;
    case ScriptAction::Finger:
      // For a finger, value and value2 are the landing point and value3 and value4 the movement;
      // for a drag, value and value2 are the movement.
      release.point = {command.value, command.value2};
      input.BeginTouch(FingerId(command), release.point);
      break;
  }
  // Added only once the press went through. A failed PointerDownOn has just cleared the list, and
  // its false result keeps it empty.
  if (releases) releases_.push_back(release);
}

// The pointer moves evenly to its end, stays there one frame so the last step
// is reported as a drag, then lets go.
bool ScriptPlayer::Drag(engine::World& world, Release& drag, double time) {
  if (drag.atEnd) return true;
  // A drag of (100, 0) over 1 s that went down at (300, 200) at 2 s is at (325, 200) at 2.25 s.
  // The clamp keeps a late frame from overshooting the end.
  double t = std::clamp((time - drag.start) / drag.command.duration, 0.0, 1.0);
  engine::Vector2 offset{drag.command.value, drag.command.value2};
  engine::Vector2 at = drag.point + offset * static_cast<float>(t);
  if (drag.onUi)
    ui_.Move(at);
  else
    world.System<engine::InputSystem>().PointerMove(at);
  drag.atEnd = t >= 1;
  return false;
}

// std::stoi throws on text that does not start with a number, so the name must already be numeric
// here.
int ScriptPlayer::FingerId(const ScriptCommand& command) { return std::stoi(command.name); }

// A finger moves evenly to its end, rests there one frame, then lifts.
bool ScriptPlayer::MoveFinger(engine::World& world, Release& finger, double time) {
  if (finger.atEnd) return true;
  double t = std::clamp((time - finger.start) / finger.command.duration, 0.0, 1.0);
  engine::Vector2 offset{finger.command.value3, finger.command.value4};
  world.System<engine::InputSystem>().MoveTouch(FingerId(finger.command),
                                                finger.point + offset * static_cast<float>(t));
  finger.atEnd = t >= 1;
  return false;
}

// Undoes what Start did for the same action. A held axis goes back to 0, not to the value it had
// before the hold.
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
      PointerUp(world, release, release.point);
      break;
    case ScriptAction::Drag:
      PointerUp(world, release, release.point + engine::Vector2(command.value, command.value2));
      break;
    case ScriptAction::Finger:
      input.EndTouch(FingerId(command));
      break;
    case ScriptAction::PressUiButton:
    case ScriptAction::SetAxis:
    case ScriptAction::DeepLink:
      break;
  }
}

void ScriptPlayer::PointerUp(engine::World& world, const Release& release, engine::Vector2 point) {
  // The side that got the press also gets the release, whatever lies under the pointer by now.
  if (release.onUi)
    ui_.Up(world, screenSize_, point);
  else
    world.System<engine::InputSystem>().PointerUp(point);
}

// Calls the button component itself, with no screen point or hit test on the way, unlike a tap on
// the same name.
void ScriptPlayer::PressUiButton(engine::World& world, const ScriptCommand& command) {
  engine::GameObject* object = world.Find(command.name);
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    Fail(world, command, "no active button named '" + command.name + "'");
    return;
  }
  // Logged first, so what the click does reads after it.
  Log::Info(Where(command) + Describe(command));
  if (!button->Click()) Fail(world, command, "button '" + command.name + "' cannot be pressed now");
}

// The pointer goes down where the target shows, through the same hit test as
// the mouse: a widget through the UI, an object through the collider ray.
bool ScriptPlayer::PointerDownOn(engine::World& world, const ScriptCommand& command, Release& release) {
  ScreenTarget target = FindScreenTarget(world, screenSize_, command.name);
  if (!target.error.empty()) {
    Fail(world, command, target.error);
    return false;
  }
  // Kept in the release so that Drag and End work from the pressed point and side, without looking
  // up a target that may have moved since.
  release.point = target.point;
  release.onUi = target.widget;
  char at[48];
  std::snprintf(at, sizeof at, " at (%.0f, %.0f)", target.point.x, target.point.y);
  Log::Info(Where(command) + Describe(command) + at);
  if (target.widget)
    ui_.Down(world, screenSize_, target.point);
  else
    world.System<engine::InputSystem>().PointerDown(target.point);
  return true;
}

}  // namespace app
