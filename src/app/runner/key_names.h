// Names of the keyboard keys as input scripts write them: "A".."Z", "0".."9",
// "Space", "Return", "LeftShift", "UpArrow", "F1" and so on (the names of
// engine::Key; digits also as "Alpha0"). Matching ignores case.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/key.h"

namespace app {

std::optional<engine::Key> KeyFromName(std::string_view name);

}  // namespace app
