// AppLovinAdsManager: the only component that talks to the ad mediation
// service (here the local AdNetwork). It waits for the remote configuration,
// initialises the service with the SDK key, sets up the six units, keeps the
// full-screen units loaded through loading cycles, shows what the facade asks
// for and turns the service's reports into reloads, log lines and rewards.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/services/ad_network.h"
#include "game/core/instance.h"

namespace game {

class AppLovinAdsManager : public engine::Component, public PlainInstance<AppLovinAdsManager> {
 public:
  bool ShowDebug = false;
  engine::RoutineHandle LoadingCoroutine;
  bool IsNativeBannerLoaded = false;
  bool IsBannerLoaded = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadAds();
  bool IsInterstitialLoaded() const;
  void ShowInterstitial();
  bool IsRewardedLoaded() const;
  void ShowRewarded();
  bool IsAppOpenIntLoaded() const;
  void ShowAppOpenInt();
  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAppOpenInt();
  void LoadAppOpenAd();
  void ShowBanner();
  void HideBanner();
  void ShowNativeBanner();
  void HideNativeBanner();
  void OpenDebugger();
  void ClearMemory() {}  // nothing is cached that could be dropped
  void Logger(std::string_view text) const;
  bool UnitsSetUp() const { return unitsSetUp_; }

 private:
  using AdInfo = engine::AdInfo;
  using AdError = engine::AdError;

  engine::AdNetwork& Network() const;
  engine::Routine Initialise();
  engine::Routine LoadingCycle();
  void OnSdkInitialized();
  void Subscribe(bool add);
  // Interstitial unit.
  void OnInterstitialLoaded(const AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& unitId, const AdError& error);
  void OnInterstitialDisplayFailed(const AdInfo& info, const AdError& error);
  void OnInterstitialHidden(const AdInfo& info);
  // App-open interstitial unit (reported through the interstitial callbacks).
  void OnAppOpenIntLoaded(const AdInfo& info);
  void OnAppOpenIntLoadFailed(const std::string& unitId, const AdError& error);
  void OnAppOpenIntDisplayFailed(const AdInfo& info, const AdError& error);
  void OnAppOpenIntHidden(const AdInfo& info);
  // Rewarded unit.
  void OnRewardedLoaded(const AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unitId, const AdError& error);
  void OnRewardedDisplayFailed(const AdInfo& info, const AdError& error);
  void OnRewardedHidden(const AdInfo& info);
  void OnRewardedReceived(const AdInfo& info, const engine::AdReward& reward);
  // App-open unit.
  void OnAppOpenLoaded(const AdInfo& info);
  void OnAppOpenLoadFailed(const std::string& unitId, const AdError& error);
  void OnAppOpenDisplayFailed(const AdInfo& info, const AdError& error);
  void OnAppOpenHidden(const AdInfo& info);
  // Banner and rectangle.
  void OnBannerLoaded(const AdInfo& info);
  void OnBannerLoadFailed(const std::string& unitId, const AdError& error);
  void OnMrecLoaded(const AdInfo& info);
  void OnMrecLoadFailed(const std::string& unitId, const AdError& error);

  bool subscribed_ = false;
  bool unitsSetUp_ = false;
};

}  // namespace game
