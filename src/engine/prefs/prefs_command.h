// The `zookeeper prefs ...` command: list, get, set and reset the stored
// preferences from a shell. `args` are the words after "prefs" (a leading
// "prefs" is skipped). Exit codes: 0 done, 1 missing key or failed write,
// 2 bad usage or a value that does not parse.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class PreferenceStore;

// Works on PreferenceStore::Current().
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPrefsCommand(const std::vector<std::string>& args, PreferenceStore& store, std::ostream& out,
                    std::ostream& err);

}  // namespace engine
