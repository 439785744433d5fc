// The value type of every catalogued preference key: the literal keys by
// name, the composed ones by the part that ends them. The shell's
// `prefs set` uses it so that a hand-set value is one the game can read.
#pragma once

#include <optional>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace game::keys {

// nullopt for a key the catalogue does not describe (a scene-configured one).
std::optional<engine::PreferenceType> CataloguedType(std::string_view key);

}  // namespace game::keys
