// Adds: the run-wide ad switches the remote configuration sets: ads off, the
// share of interstitial requests that show, the banner style, and the memory
// class of a low-memory device. One lives for the whole run (a second one
// removes itself); its start shows the banner and then an app-open ad.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace game {

class Adds : public engine::Component {
 public:
  enum class BannerType { TopBanner = 0, SmartBanner = 1, None = 2 };
  enum class Status { Yes = 0, No = 1 };
  enum class AdsPercentage { P100 = 0, P50 = 1 };
  enum class Memory { None = 0, _1GB = 1, _2GB = 2, _3GB = 3, _4GB = 4 };

  BannerType Banner = BannerType::None;
  Status DisableAds = Status::No;
  AdsPercentage Ads = AdsPercentage::P100;
  Memory LowMemoryDevice = Memory::_2GB;

  static Adds* Instance() { return instance_.Get(); }
  // Every ad is off (DisableAds is Yes).
  static bool AdsOff();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetAdsPercentage(std::string_view text);
  void SetAdsStatus(std::string_view text);
  bool IsPortrait() const;
  bool isIpad() const;
  bool HaveMemory() const { return true; }
  int DeviceMemory() const { return deviceMem; }
  int DeviceMemoryNeeded() const { return deviceMemNeeded; }

 private:
  engine::Routine StartUp();

  static inline engine::Ref<Adds> instance_;
  int deviceMem = 0;
  int deviceMemNeeded = 0;
};

}  // namespace game
