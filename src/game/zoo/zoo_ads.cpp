#include "game/zoo/zoo_ads.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {
// Ad requests never fail outward: whatever goes wrong is one log line.
template <class Fn>
void Guarded(std::string_view failureLine, Fn&& request) {
  try {
    request();
  } catch (...) {
    engine::Log::Info(std::string(failureLine));
  }
}
}  // namespace

void ZooAds::RestartForcedAdTimer() {}

void ZooAds::RequestInterstitial(std::string_view failureLine) {
  Guarded(failureLine, [] {});
}

void ZooAds::RequestRewarded(std::string_view failureLine) {
  Guarded(failureLine, [] {});
}

}  // namespace game
