// The ad service's SDK key and the list of known accounts. The key is a
// setting ("applovin.sdk_key"), loaded as the "ApplovinSdkKey" asset; it is
// handed only to the ad network and never written to the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SdkKeyScriptable {
  std::string ApplovinSdkKey;

  // The "ApplovinSdkKey" asset of the game's resources.
  static SdkKeyScriptable Load();
  // 86 letters, digits, "-" or "_".
  static bool IsWellFormed(std::string_view key);
};

struct ApplovinSDKProperties {
  std::string AccountName;
  std::string sdkKey;
};

class SdkKeyManager {
 public:
  std::vector<ApplovinSDKProperties> Properties;

  // The first entry whose name or key equals `text`; null when none.
  const ApplovinSDKProperties* GetSDKProperty(std::string_view text) const;
};

}  // namespace game
