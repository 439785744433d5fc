// LinkOpener: opens a web or store address in the desktop's handler by running
// xdg-open with the address as its one argument (fork and exec, never a shell).
// Only http, https, market and amzn addresses without blanks or control
// characters are opened. Tests swap the launcher to see what would run.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LinkOpener {
 public:
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // False when the address is refused or the program could not be started.
  static bool Open(std::string_view url);
  static bool IsAllowed(std::string_view url);
  // An empty launcher puts back the real one.
  static void SetLauncher(Launcher launcher);
  // Starts argv[0] (looked up on PATH) detached, without a shell; true when
  // the program was found and started.
  static bool LaunchDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
