// Checks the axis and button names of a script against what the world's input
// knows, before anything runs, so a typo is a bad line and not a silent no-op.
#pragma once

#include <vector>

#include "app/runner/input_script.h"

namespace engine {
class InputSystem;
}

namespace app {

std::vector<ScriptError> CheckScriptNames(const std::vector<ScriptCommand>& commands,
                                          const engine::InputSystem& input);

}  // namespace app
