// AddIds: the ad unit identifiers, the configuration document's address and
// the miss count, held for the whole run. Defaults are settings
// ("applovin.*_id", "ads.config_url"); the remote document may replace them.
#pragma once

#include <string>

namespace game {

struct AddIds {
  static inline std::string AppLovinInterstitialId;
  static inline std::string AppLovinRVId;
  static inline std::string AppLovinNativeBannerId;
  static inline std::string AppLovinBannerId;
  static inline std::string AppLovinAOId;
  static inline std::string AppLovinAOIntId;
  static inline std::string JsonLink;
  static inline int AdsMissCount = 1;

  // Reads the defaults from settings; done once per run unless forced.
  static void LoadDefaults(bool force = false);

 private:
  static inline bool loaded_ = false;
};

}  // namespace game
