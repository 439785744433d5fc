/*
 * Filters incoming addresses before the game sees them. Launch and deep links pass the same size
 * and form check; a launch link is then stored for later reading, while a deep link goes straight
 * to the listeners and is not kept.
 */
#include "engine/services/app_links.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine {

namespace {

bool SchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool AppLinks::IsWellFormed(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0 || colon + 3 >= url.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 0; i < colon; ++i)
    if (!SchemeChar(url[i])) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

bool AppLinks::Accept(std::string_view url, std::string_view what) {
  if (url.size() > kMaxLinkBytes) {
    Log::Warning(std::string(what) + " ignored: " + std::to_string(url.size()) +
                 " bytes, over the limit of " + std::to_string(kMaxLinkBytes));
    return false;
  }
  if (!IsWellFormed(url)) {
    Log::Warning(std::string(what) + " ignored: not a well-formed address");
    return false;
  }
  return true;
}

bool AppLinks::SetLaunchUrl(std::string_view url) {
  // A refused link leaves the earlier launch address in place.
  if (!Accept(url, "launch link")) return false;
  launchUrl_ = std::string(url);
  return true;
}

bool AppLinks::SendDeepLink(std::string_view url) {
  if (!Accept(url, "deep link")) return false;
  Log::Info("deep link received");
  deepLinkActivated.Invoke(std::string(url));
  return true;
}

}  // namespace engine
