// BKAnalytics: the analytics event call. No analytics service is reached:
// events go to the log after a filter that keeps them to letters, digits and
// underscores. AnalyticCallHandler is what gameplay calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class BKAnalytics : public engine::Component, public PlainInstance<BKAnalytics> {
 public:
  static constexpr const char* OS_Version = "12";

  void Awake() override { ClaimInstance(this); }

  static void LogScreen(std::string_view text);
  // Leading ".", digits and blanks go; blanks become "_"; every run of other
  // characters than a-z, A-Z, 0-9 and "_" becomes one "_".
  static std::string Filter(std::string_view text);
};

class AnalyticCallHandler : public engine::Component, public LookupInstance<AnalyticCallHandler> {
 public:
  void GoogleAnalytic(std::string_view text);
};

}  // namespace game
