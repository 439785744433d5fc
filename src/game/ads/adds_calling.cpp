/*
 * Requests are checked against the switches in Adds and passed to AppLovinAdsManager according to
 * what it has loaded; when no wanted format is ready, most paths ask it to load instead.
 * CanShowAppOpen links the requests: interstitial, rewarded and app-open calls clear it, and it
 * stays false until AppOpenState or another writer sets it. A resume leads to an app-open ad after
 * a short delay. A reward waits in the static Reward list until ClaimReward runs it.
 */
#include "game/ads/adds_calling.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/services/app_lifecycle.h"
#include "engine/services/link_opener.h"
#include "game/ads/adds.h"
#include "game/ads/applovin_ads_manager.h"
#include "game/ads/popup_view.h"
#include "game/ads/store_links.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

void AddsCalling::Awake() { ClaimInstance(this); }

void AddsCalling::Start() { _AppLovinAdsManager = AppLovinAdsManager::Instance(); }

void AddsCalling::OnEnable() {
  gameObject().world().System<engine::AppLifecycle>().pauseChanged.Add(
      engine::Callback<void(bool)>(this, &AddsCalling::OnApplicationPause));
}

void AddsCalling::OnDisable() {
  // Must be built from the same object and method as in OnEnable to match the entry added there.
  gameObject().world().System<engine::AppLifecycle>().pauseChanged.Remove(
      engine::Callback<void(bool)>(this, &AddsCalling::OnApplicationPause));
}

AppLovinAdsManager* AddsCalling::Manager() const {
  // The stored reference is empty before Start, or if no manager existed then, so the instance is
  // looked up again. The result can still be null, and callers test for it.
  if (_AppLovinAdsManager) return _AppLovinAdsManager.Get();
  return AppLovinAdsManager::Instance();
}

void AddsCalling::ShowAds() {
  if (Adds::AdsOff()) return;
  // CanShowAppOpenAd is false while this key is 0, so the first request here unlocks app-open ads,
  // even if the pacing below then skips it.
  if (Store().GetInt(keys::kShowAds) == 0) Store().SetInt(keys::kShowAds, 1);
  if (Adds* adds = Adds::Instance(); adds && adds->Ads == Adds::AdsPercentage::P50) {
    // Counting from 0, requests 1, 3 and 5 go on and 2 and 4 are dropped. The count is static, so
    // a new instance carries it on.
    ++callCount;
    if (callCount % 2 == 0) return;
  }
  InterstitialChain();
}

void AddsCalling::ShowInAppsAdds() {
  // Skips both the pacing and the kShowAds key.
  if (!Adds::AdsOff()) InterstitialChain();
}

void AddsCalling::InterstitialChain() {
  // Cleared before anything is known to be ready, so a request that shows nothing still holds
  // app-open ads back.
  CanShowAppOpen = false;
  AppLovinAdsManager* manager = Manager();
  if (!manager) return;
  if (manager->IsInterstitialLoaded())
    manager->ShowInterstitial();
  else if (manager->IsRewardedLoaded())
    manager->ShowRewarded();
  else
    manager->LoadAds();
}

void AddsCalling::ShowRewardedAds(std::function<void()> reward) {
  // A new reward replaces the waiting ones, while an empty function leaves subscribed rewards in
  // place. AdsOff is not tested, so rewarded ads can still be asked for when the other ads are
  // off.
  if (reward) {
    Reward.Clear();
    Reward.Add(engine::Callback<void()>(&Reward, std::move(reward)));
  }
  CanShowAppOpen = false;
  AppLovinAdsManager* manager = Manager();
  if (!manager) return;
  if (manager->IsRewardedLoaded())
    manager->ShowRewarded();
  else if (manager->IsAppOpenIntLoaded())
    manager->ShowAppOpenInt();
  else
    manager->LoadAds();
}

void AddsCalling::ShowBanner() {
  if (Adds::AdsOff()) return;
  Adds* adds = Adds::Instance();
  if (!adds || adds->Banner == Adds::BannerType::None) return;
  if (AppLovinAdsManager* manager = Manager()) manager->ShowBanner();
}

void AddsCalling::ShowNativeAd() {
  if (Adds::AdsOff()) return;
  if (AppLovinAdsManager* manager = Manager()) manager->ShowNativeBanner();
}

void AddsCalling::HideBanner() {
  if (AppLovinAdsManager* manager = Manager()) manager->HideBanner();
}

void AddsCalling::HideNativeBanner() {
  if (AppLovinAdsManager* manager = Manager()) manager->HideNativeBanner();
}

// Hiding must not test AdsOff: Adds::SetAdsStatus switches ads off first and then calls this.
void AddsCalling::HideAllAds() {
  HideBanner();
  HideNativeBanner();
}

bool AddsCalling::CanShowAppOpenAd() const {
  return Store().GetInt(keys::kShowAds) != 0 && CanShowAppOpen;
}

void AddsCalling::ShowAppOpenAd(bool ShowOnlyAppOpen) {
  if (Adds::AdsOff() || !CanShowAppOpenAd()) return;
  // One call uses up the permission, whether or not an ad turns out to be ready.
  CanShowAppOpen = false;
  StartRoutine(TimeScaleGuard());
  AppLovinAdsManager* manager = Manager();
  if (!ShowOnlyAppOpen && manager && manager->IsAppOpenIntLoaded()) {
    manager->ShowAppOpenInt();
    return;
  }
  if (manager && manager->IsAppOpenAdAvailable()) {
    manager->ShowAppOpenAd();
    return;
  }
  engine::Scene* active = gameObject().world().Scenes().ActiveScene();
  bool firstScene = active && gameObject().world().Scenes().BuildIndexOf(active->Name()) == 0;
  if (!firstScene) ShowNativeRating();
  if (manager) manager->LoadAds();
}

void AddsCalling::ShowGamePausedAppOpen() {
  // A second resume within the delay restarts the wait, so the two don't lead to two requests.
  StopRoutine(AppOpenCoroutine);
  AppOpenCoroutine = StartRoutine(DelayedAppOpen());
}

engine::Routine AddsCalling::DelayedAppOpen() {
  co_await engine::WaitForSecondsRealtime{0.25f};
  ShowAppOpenAd(false);
}

void AddsCalling::OnApplicationPause(bool paused) {
  // This only starts the delay, so listeners hear of the resume before the ad is requested.
  if (!paused) ShowGamePausedAppOpen();
  onGamePaused.Invoke(paused);
}

void AddsCalling::ClaimReward() {
  if (Reward.Empty()) return;
  // Cleared before it runs, so a reward that asks for another ad keeps its new one.
  engine::CallbackList<void()> waiting = Reward;
  Reward.Clear();
  waiting.Invoke();
}

engine::Routine AddsCalling::TimeScaleGuard() {
  float remembered = engine::Time::TimeScale();
  // A game held at 0 runs at 1 for half a second and then returns to 0; a scale of 1 or more is
  // not raised.
  if (remembered < 1) engine::Time::SetTimeScale(1);
  co_await engine::WaitForSecondsRealtime{0.5f};
  engine::Time::SetTimeScale(remembered);
}

void AddsCalling::ShowRating() {
  StartRoutine(TimeScaleGuard());
  engine::LinkOpener::Open(StoreLinks::ProductPage());
}

void AddsCalling::MoreGames() { engine::LinkOpener::Open(StoreLinks::ProductPage()); }

void AddsCalling::ShowNativeRating() {
  if (PopupView* popup = PopupView::Instance()) popup->ShowNativeRating();
}

engine::RoutineHandle AddsCalling::RunFunctionForDuration(std::function<void()> fn, float duration,
                                                         float delay) {
  return StartRoutine(RepeatFor(std::move(fn), duration, delay));
}

engine::Routine AddsCalling::RepeatFor(std::function<void()> fn, float duration, float delay) {
  double started = engine::Time::RealtimeSinceStartup();
  // Time is checked before each call: a duration of 0 never runs `fn`, while 1 second with a delay
  // of 0.25 runs it about four times. `fn` must not be empty.
  while (engine::Time::RealtimeSinceStartup() - started < duration) {
    fn();
    co_await engine::WaitForSecondsRealtime{delay};
  }
}

}  // namespace game
