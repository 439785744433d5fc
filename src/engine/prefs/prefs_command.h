// The `zookeeper prefs ...` command: list, get, set and reset the stored
// preferences from a shell. `args` are the words after "prefs" (a leading
// "prefs" is skipped). Exit codes: 0 done, 1 missing key or failed write,
// 2 bad usage, a value that does not parse or a type the key cannot hold.
// A store that could not be opened fails every command with exit code 1.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace engine {

// The type a key is catalogued with, or nullopt for a key the game does not
// know; `set` refuses any other type, since the game would read it as missing.
using KeyTypeLookup = std::function<std::optional<PreferenceType>(std::string_view key)>;

// Works on PreferenceStore::Current().
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const KeyTypeLookup& catalogue = {});
int RunPrefsCommand(const std::vector<std::string>& args, PreferenceStore& store, std::ostream& out,
                    std::ostream& err, const KeyTypeLookup& catalogue = {});

}  // namespace engine
