// AppLinks: the address the game was opened with (the launch link, set by the
// command line before the first scene) and the deep links that arrive while
// it runs (sent by the platform or a script line). A link that is not a
// well-formed address, or is over 2 KB, is ignored with one log line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/world_system.h"

namespace engine {

class AppLinks : public WorldSystem {
 public:
  static constexpr std::size_t kMaxLinkBytes = 2048;

  // Raised with every accepted deep link.
  CallbackList<void(const std::string& url)> deepLinkActivated;

  // Empty when the game was not opened through a link.
  const std::string& AbsoluteUrl() const { return launchUrl_; }
  bool SetLaunchUrl(std::string_view url);
  bool SendDeepLink(std::string_view url);

  // "scheme://rest": a letter, then letters, digits, '+', '-' or '.', then
  // "://" and at least one more character; no blanks or control characters.
  static bool IsWellFormed(std::string_view url);

 private:
  static bool Accept(std::string_view url, std::string_view what);
  std::string launchUrl_;
};

}  // namespace engine
