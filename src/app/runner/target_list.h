// --list: the widgets and objects a script can click, with where they show on
// screen and, for those a click would not reach, what is in the way.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class World;
}

namespace app {

// Whether `name` matches `pattern`, where * is any run of characters and ? one.
bool MatchesPattern(const std::string& pattern, const std::string& name);
// One line per target whose name or path matches `pattern`.
void PrintScreenTargets(engine::World& world, engine::Vector2 screenSize, const std::string& pattern,
                        std::ostream& out);

}  // namespace app
