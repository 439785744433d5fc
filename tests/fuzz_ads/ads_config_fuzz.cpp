// Fuzzes the remote ad configuration reader: any text must be either refused
// with a reason or read into bounded entries, never crash or overrun.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ads/ad_config_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto entries = game::ParseAdConfigDocument(text, "Android", &error);
  if (!entries) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (entries->size() > game::AdConfigLimits::kMaxEntries) std::abort();
  for (const game::AdIdsData& e : *entries) {
    for (const auto* id : {&e.AppLovinInterstitialId, &e.AppLovinRVId, &e.AppLovinAOId,
                           &e.AppLovinAOIntId, &e.AppLovinBannerId, &e.AppLovinNativeBannerId})
      if (*id && (*id)->size() > game::AdConfigLimits::kMaxTextBytes) std::abort();
    (void)game::ParseMissCount(e.ad_miss_count);
  }
  return 0;
}
