// AppMain: everything `zookeeper` does with its command line, minus the
// concrete scenes and window, which main() hands in (tests hand in a tiny
// scene and no window). Exit codes: 0 done, 1 the run failed (no display, no
// GL, a screenshot not written), 2 bad usage (flag, size, scene or script).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/command_line.h"
#include "engine/prefs/prefs_command.h"

namespace engine {
class SceneManager;
}

namespace app {

class FrameView;

// Opens the window, or returns null with one line in `error` saying why not.
using ViewFactory =
    std::function<std::unique_ptr<FrameView>(const AppOptions&, std::string& error)>;

struct AppEnvironment {
  std::function<void(engine::SceneManager&)> registerScenes;
  ViewFactory openView;  // empty: only headless runs work
  engine::KeyTypeLookup keyTypes;  // what `prefs set` may store under a key
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  std::string program = "zookeeper";  // how the hints spell the command
  std::string applicationName;  // names the data and config folders; empty keeps the current
};

int AppMain(const std::vector<std::string>& args, const AppEnvironment& env);

}  // namespace app
