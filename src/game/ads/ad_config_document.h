// The remote ad configuration document: a JSON object whose member named by
// the platform ("Android") is an array of entries carrying unit identifiers
// and two switches as text. Reading it is strict about shape and size: any
// surprise fails the whole document, which then counts as a failed download.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One entry. An identifier member that is missing stays unset (the current
// value is kept); present but empty sets it to empty.
struct AdIdsData {
  std::optional<std::string> AppLovinInterstitialId;
  std::optional<std::string> AppLovinRVId;
  std::optional<std::string> AppLovinAOId;
  std::optional<std::string> AppLovinAOIntId;
  std::optional<std::string> AppLovinBannerId;
  std::optional<std::string> AppLovinNativeBannerId;
  std::string ad_miss_count;
  std::string AdsPercentage;
  std::string DisableAds;
};

struct AdConfigLimits {
  static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
  static constexpr std::size_t kMaxEntries = 32;
  static constexpr std::size_t kMaxTextBytes = 128;
};

// The entries in document order, or nothing with `error` saying why.
std::optional<std::vector<AdIdsData>> ParseAdConfigDocument(std::string_view text,
                                                            std::string_view platformKey,
                                                            std::string* error = nullptr);

// "ad_miss_count": a whole number in text, anything else 0.
int ParseMissCount(std::string_view text);

}  // namespace game
