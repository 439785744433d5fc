// AddsCalling: the one ad facade gameplay calls. It decides whether an ad may
// show (ads off, the 50% pacing), picks the ready format and falls back to
// another, keeps app-open ads from landing on top of other ads, holds the
// reward waiting for a watched ad, and opens the store page for ratings.
#pragma once

#include <functional>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/core/instance.h"

namespace game {

class AppLovinAdsManager;

class AddsCalling : public engine::Component, public PlainInstance<AddsCalling> {
 public:
  // The reward action waiting for a watched rewarded ad; empty when none.
  static inline engine::CallbackList<void()> Reward;
  // Told of every pause (true) and resume (false) of the application.
  static inline engine::CallbackList<void(bool)> onGamePaused;
  // Interstitial requests counted under P50.
  static inline int callCount = 0;

  bool CanShowAppOpen = true;
  engine::RoutineHandle AppOpenCoroutine;
  engine::Ref<AppLovinAdsManager> _AppLovinAdsManager;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowAds();
  void ShowInAppsAdds();
  void ShowRewardedAds(std::function<void()> reward = {});
  void ShowBanner();
  void ShowNativeAd();
  void HideBanner();
  void HideNativeBanner();
  void HideAllAds();
  void ShowAppOpenAd(bool ShowOnlyAppOpen);
  void ShowGamePausedAppOpen();
  bool CanShowAppOpenAd() const;
  void RestrictAppOpen() { CanShowAppOpen = false; }
  void AppOpenState(bool status) { CanShowAppOpen = status; }
  void ClaimReward();
  void ShowRating();
  void MoreGames();
  void ShowNativeRating();
  engine::RoutineHandle RunFunctionForDuration(std::function<void()> fn, float duration, float delay);

  static void SubscribeReward(const engine::Callback<void()>& reward) { Reward.Add(reward); }
  static void UnsubscribeReward(const engine::Callback<void()>& reward) { Reward.Remove(reward); }
  static void SubscribeGamePaused(const engine::Callback<void(bool)>& cb) { onGamePaused.Add(cb); }
  static void UnsubscribeGamePaused(const engine::Callback<void(bool)>& cb) { onGamePaused.Remove(cb); }

  // The application paused (true) or resumed (false).
  void OnApplicationPause(bool paused);

 private:
  void InterstitialChain();
  AppLovinAdsManager* Manager() const;
  engine::Routine DelayedAppOpen();
  engine::Routine TimeScaleGuard();
  engine::Routine RepeatFor(std::function<void()> fn, float duration, float delay);
};

}  // namespace game
