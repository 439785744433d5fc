/*
 * Goes through a whole script once and gathers an error for each axis or button command whose name
 * the input does not know, with the known names in the message.
 */
#include "app/runner/script_names.h"

#include "engine/input/input_system.h"

namespace app {

namespace {

std::string Known(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}

}  // namespace

std::vector<ScriptError> CheckScriptNames(const std::vector<ScriptCommand>& commands,
                                          const engine::InputSystem& input) {
  std::vector<ScriptError> errors;
  for (const ScriptCommand& c : commands) {
    // Commands of other kinds leave both flags false and pass unchecked; the target of a tap, for
    // example, is looked up only when its line runs.
    bool axis = c.action == ScriptAction::HoldAxis || c.action == ScriptAction::SetAxis;
    bool button = c.action == ScriptAction::Button || c.action == ScriptAction::HoldButton;
    if (axis && !input.HasAxis(c.name))
      errors.push_back({c.line, "unknown axis '" + c.name + "' (axes: " + Known(input.AxisNames()) + ")"});
    if (button && !input.HasButton(c.name))
      errors.push_back(
          {c.line, "unknown button '" + c.name + "' (buttons: " + Known(input.ButtonNames()) + ")"});
  }
  return errors;
}

}  // namespace app
