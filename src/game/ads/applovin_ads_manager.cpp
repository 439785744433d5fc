/*
 * Drives the ad service from start-up to reload. Awake sets ids and network settings, Initialise
 * waits for the configuration and starts the service, and OnSdkInitialized then attaches the
 * handlers and asks for the first ads. From there, hidden and display-failed reports of the
 * full-screen units lead to LoadAds, which restarts a single delayed cycle that refills whatever
 * is not ready. Banner and rectangle stay outside that cycle: their views are made on demand, and
 * their load reports set the flags that tell the show methods whether to build a view.
 */
#include "game/ads/applovin_ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/device_facts.h"
#include "engine/services/service_settings.h"
#include "game/ads/add_ids.h"
#include "game/ads/adds.h"
#include "game/ads/adds_calling.h"
#include "game/ads/ads_provider.h"
#include "game/ads/sdk_key.h"

namespace game {

namespace {

using engine::AdFormat;
using engine::Callback;
using engine::Log;

const std::string kStars = "************************************************* ";

std::string Describe(const engine::AdError& error) {
  return error.message + " (code " + std::to_string(error.code) + ")";
}

// The house ads of the local network promote the game's own modes; timing
// and fill can be tuned by settings.
void ConfigureLocalNetwork(engine::AdNetwork& network) {
  // Starts from the network's present settings and changes a copy, so whatever is not overridden
  // below goes back as it was.
  engine::AdNetworkSettings settings = network.Settings();
  if (settings.houseAds.empty())
    settings.houseAds = {{"Dinosaur Park", "Ride a hoverboard among the dinosaurs!"},
                         {"Animal Escape", "Slide the animals out of the crowded board!"},
                         {"Aquarium", "Feed the fish and clean the tanks of the aquarium!"}};
  using engine::ServiceSettings;
  // Has is tested first so that an absent setting keeps the network's own rate rather than the 100
  // given to GetInt. The percentage becomes a fraction: 75 gives 0.75.
  if (ServiceSettings::Has("adnetwork.fill_percent"))
    settings.fillRate = static_cast<float>(ServiceSettings::GetInt("adnetwork.fill_percent", 100)) / 100.0f;
  if (ServiceSettings::Has("adnetwork.load_ms"))
    settings.loadSeconds = static_cast<float>(ServiceSettings::GetInt("adnetwork.load_ms", 1000)) / 1000.0f;
  if (ServiceSettings::Has("adnetwork.seed"))
    settings.seed = static_cast<std::uint32_t>(ServiceSettings::GetInt("adnetwork.seed", 1));
  network.Configure(std::move(settings));
}

}  // namespace

engine::AdNetwork& AppLovinAdsManager::Network() const { return gameObject().world().System<engine::AdNetwork>(); }

void AppLovinAdsManager::Awake() {
  ClaimInstance(this);
  // AdsProvider::Awake makes the same call, so the defaults are in place whichever component wakes
  // first.
  AddIds::LoadDefaults();
  ConfigureLocalNetwork(Network());
}

void AppLovinAdsManager::Start() { StartRoutine(Initialise()); }

void AppLovinAdsManager::OnDestroy() {
  // Does nothing if the units were never set up. The initialized handler has its own removal
  // because Initialise adds it earlier and outside Subscribe's bookkeeping.
  Subscribe(false);
  Network().initialized.Remove(Callback<void()>(this, &AppLovinAdsManager::OnSdkInitialized));
}

void AppLovinAdsManager::Logger(std::string_view text) const {
  if (ShowDebug) Log::Info(text);
}

engine::Routine AppLovinAdsManager::Initialise() {
  // With no link there is no download to wait for, so a fixed three seconds take its place.
  // Otherwise the wait lasts until AdsProvider raises its flag, which it does after a failed
  // download as well.
  if (AddIds::JsonLink.empty())
    co_await engine::WaitForSecondsRealtime{3};
  else
    co_await engine::WaitUntil{[] { return AdsProvider::Is_JsonLoaded; }};
  engine::AdNetwork& network = Network();
  // Attached before Initialize so that a report raised during that call is not lost.
  network.initialized.Add(Callback<void()>(this, &AppLovinAdsManager::OnSdkInitialized));
  SdkKeyScriptable key = SdkKeyScriptable::Load();
  if (key.ApplovinSdkKey.empty()) Log::Warning("ad service: no SDK key is set; ads stay off");
  network.SetSdkKey(std::move(key.ApplovinSdkKey));
  network.Initialize();
  Logger("Initializing");
  // Covers a service that is already initialised and may not report again. If the event did arrive
  // as well, unitsSetUp_ makes the second call return at once.
  if (network.IsInitialized()) OnSdkInitialized();
}

void AppLovinAdsManager::OnSdkInitialized() {
  if (unitsSetUp_) return;
  unitsSetUp_ = true;
  Logger("AppLovin initialized");
  // Handlers go on before the first requests so that no load report is missed.
  Subscribe(true);
  LoadInterstitial();
  LoadRewardedAd();
  LoadAppOpenInt();
  LoadAppOpenAd();
}

void AppLovinAdsManager::Subscribe(bool add) {
  // Stops handlers from being added twice, which would run them twice per report, and turns
  // removal without an earlier add into a no-op.
  if (add == subscribed_) return;
  subscribed_ = add;
  engine::AdNetwork& network = Network();
  auto& inter = network.Events(AdFormat::Interstitial);
  auto& rewarded = network.Events(AdFormat::Rewarded);
  auto& appOpen = network.Events(AdFormat::AppOpen);
  auto& banner = network.Events(AdFormat::Banner);
  auto& mrec = network.Events(AdFormat::MediumRectangle);
  // One list of wire calls serves both directions, so a handler added here is also removed in
  // OnDestroy. The parameters are generic because the event lists differ in their callback types.
  auto wire = [add](auto& list, auto callback) {
    if (add)
      list.Add(callback);
    else
      list.Remove(callback);
  };
  using M = AppLovinAdsManager;
  using Info = Callback<void(const AdInfo&)>;
  using Failed = Callback<void(const std::string&, const AdError&)>;
  using DisplayFailed = Callback<void(const AdInfo&, const AdError&)>;
  // Interstitial, then rewarded, then the app-open interstitial, then app-open.
  wire(inter.loaded, Info(this, &M::OnInterstitialLoaded));
  wire(inter.loadFailed, Failed(this, &M::OnInterstitialLoadFailed));
  wire(inter.displayFailed, DisplayFailed(this, &M::OnInterstitialDisplayFailed));
  wire(inter.hidden, Info(this, &M::OnInterstitialHidden));
  wire(rewarded.loaded, Info(this, &M::OnRewardedLoaded));
  wire(rewarded.loadFailed, Failed(this, &M::OnRewardedLoadFailed));
  wire(rewarded.displayFailed, DisplayFailed(this, &M::OnRewardedDisplayFailed));
  wire(rewarded.hidden, Info(this, &M::OnRewardedHidden));
  wire(rewarded.rewardReceived,
       Callback<void(const AdInfo&, const engine::AdReward&)>(this, &M::OnRewardedReceived));
  // The app-open interstitial has the Interstitial format, so its handlers join the same lists as
  // those above. None of these handlers looks at the unit id, and a report on either unit reaches
  // both sets.
  wire(inter.loaded, Info(this, &M::OnAppOpenIntLoaded));
  wire(inter.loadFailed, Failed(this, &M::OnAppOpenIntLoadFailed));
  wire(inter.displayFailed, DisplayFailed(this, &M::OnAppOpenIntDisplayFailed));
  wire(inter.hidden, Info(this, &M::OnAppOpenIntHidden));
  wire(appOpen.loaded, Info(this, &M::OnAppOpenLoaded));
  wire(appOpen.loadFailed, Failed(this, &M::OnAppOpenLoadFailed));
  wire(appOpen.displayFailed, DisplayFailed(this, &M::OnAppOpenDisplayFailed));
  wire(appOpen.hidden, Info(this, &M::OnAppOpenHidden));
  wire(banner.loaded, Info(this, &M::OnBannerLoaded));
  wire(banner.loadFailed, Failed(this, &M::OnBannerLoadFailed));
  wire(mrec.loaded, Info(this, &M::OnMrecLoaded));
  wire(mrec.loadFailed, Failed(this, &M::OnMrecLoadFailed));
}

void AppLovinAdsManager::LoadAds() {
  // Ending the running cycle first makes requests collapse into one: calls at 0 s and 0.4 s give a
  // single round of loading at about 1.4 s.
  StopRoutine(LoadingCoroutine);
  LoadingCoroutine = StartRoutine(LoadingCycle());
}

engine::Routine AppLovinAdsManager::LoadingCycle() {
  ClearMemory();
  // During this pause a further LoadAds can still cancel the round before anything is requested.
  co_await engine::WaitForSeconds{1};
  LoadInterstitial();
  LoadRewardedAd();
  LoadAppOpenAd();
  LoadAppOpenInt();
  // Raised once the requests are made, without waiting for their ads to arrive.
  if (AddsCalling* calling = AddsCalling::Instance()) calling->CanShowAppOpen = true;
}

bool AppLovinAdsManager::IsInterstitialLoaded() const { return Network().IsReady(AddIds::AppLovinInterstitialId); }
void AppLovinAdsManager::ShowInterstitial() {
  // An ad that is not ready is skipped silently; no load is requested here, unlike in
  // ShowAppOpenAd.
  if (IsInterstitialLoaded()) Network().ShowAd(AddIds::AppLovinInterstitialId);
}
bool AppLovinAdsManager::IsRewardedLoaded() const { return Network().IsReady(AddIds::AppLovinRVId); }
void AppLovinAdsManager::ShowRewarded() {
  if (IsRewardedLoaded()) Network().ShowAd(AddIds::AppLovinRVId);
}
bool AppLovinAdsManager::IsAppOpenIntLoaded() const { return Network().IsReady(AddIds::AppLovinAOIntId); }
void AppLovinAdsManager::ShowAppOpenInt() {
  if (IsAppOpenIntLoaded()) Network().ShowAd(AddIds::AppLovinAOIntId);
}
bool AppLovinAdsManager::IsAppOpenAdAvailable() const { return Network().IsReady(AddIds::AppLovinAOId); }
void AppLovinAdsManager::ShowAppOpenAd() {
  if (IsAppOpenAdAvailable())
    Network().ShowAd(AddIds::AppLovinAOId);
  else
    LoadAds();
}

void AppLovinAdsManager::LoadInterstitial() {
  // The readiness test in the four load methods lets a cycle ask only for units that are empty, so
  // an ad still waiting to be shown is kept.
  if (!IsInterstitialLoaded()) Network().LoadAd(AdFormat::Interstitial, AddIds::AppLovinInterstitialId);
}
void AppLovinAdsManager::LoadRewardedAd() {
  if (!IsRewardedLoaded()) Network().LoadAd(AdFormat::Rewarded, AddIds::AppLovinRVId);
}
void AppLovinAdsManager::LoadAppOpenInt() {
  if (!IsAppOpenIntLoaded()) Network().LoadAd(AdFormat::Interstitial, AddIds::AppLovinAOIntId);
}
void AppLovinAdsManager::LoadAppOpenAd() {
  if (!IsAppOpenAdAvailable()) Network().LoadAd(AdFormat::AppOpen, AddIds::AppLovinAOId);
}

void AppLovinAdsManager::ShowBanner() {
  engine::AdNetwork& network = Network();
  const std::string& id = AddIds::AppLovinBannerId;
  // The view is built and styled while the flag is down. OnBannerLoaded raises it, after which
  // calls only show the existing view; a failed load lowers it, so the next call builds again.
  if (!IsBannerLoaded) {
    network.CreateView(AdFormat::Banner, id, engine::AdViewPosition::TopCenter);
    // Without an Adds instance the style counts as None, which sets neither a width nor a
    // parameter.
    Adds::BannerType style = Adds::Instance() ? Adds::Instance()->Banner : Adds::BannerType::None;
    if (style == Adds::BannerType::TopBanner)
      network.SetViewWidth(id, engine::DeviceFacts::Current().tablet ? 468.0f : 320.0f);
    else if (style == Adds::BannerType::SmartBanner)
      network.SetViewExtraParameter(id, "adaptive_banner", "true");
  }
  network.ShowView(id);
}

void AppLovinAdsManager::HideBanner() { Network().HideView(AddIds::AppLovinBannerId); }

void AppLovinAdsManager::ShowNativeBanner() {
  engine::AdNetwork& network = Network();
  const std::string& id = AddIds::AppLovinNativeBannerId;
  // Same scheme as the banner, with OnMrecLoaded and OnMrecLoadFailed keeping the flag.
  if (!IsNativeBannerLoaded) {
    network.CreateView(AdFormat::MediumRectangle, id, engine::AdViewPosition::CenterLeft);
    network.SetViewWidth(id, 500);
  }
  network.ShowView(id);
}

void AppLovinAdsManager::HideNativeBanner() { Network().HideView(AddIds::AppLovinNativeBannerId); }

void AppLovinAdsManager::OpenDebugger() { Network().ShowMediationDebugger(); }

void AppLovinAdsManager::OnInterstitialLoaded(const AdInfo&) { Log::Info("Loaded Inter"); }
// A failed load is only logged, as for the other full-screen units; the next attempt comes with
// the next cycle.
void AppLovinAdsManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
  Log::Info("Interstitial failed to load: " + Describe(error));
}
// Both endings, a failed display and a closed ad, start a cycle so that the unit is filled again.
void AppLovinAdsManager::OnInterstitialDisplayFailed(const AdInfo&, const AdError&) { LoadAds(); }
void AppLovinAdsManager::OnInterstitialHidden(const AdInfo&) { LoadAds(); }

void AppLovinAdsManager::OnAppOpenIntLoaded(const AdInfo&) { Log::Info("Loaded AppOpen-Interstitial"); }
void AppLovinAdsManager::OnAppOpenIntLoadFailed(const std::string&, const AdError& error) {
  Log::Info("AppOpen-Interstitial failed to load: " + Describe(error));
}
void AppLovinAdsManager::OnAppOpenIntDisplayFailed(const AdInfo&, const AdError&) { LoadAds(); }
void AppLovinAdsManager::OnAppOpenIntHidden(const AdInfo&) {
  if (AddsCalling* calling = AddsCalling::Instance()) calling->ClaimReward();
  LoadAds();
}

void AppLovinAdsManager::OnRewardedLoaded(const AdInfo&) { Log::Info("Loaded Rewarded"); }
void AppLovinAdsManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
  Log::Info("Rewarded failed to load: " + Describe(error));
}
void AppLovinAdsManager::OnRewardedDisplayFailed(const AdInfo&, const AdError&) { LoadAds(); }
void AppLovinAdsManager::OnRewardedHidden(const AdInfo&) { LoadAds(); }
void AppLovinAdsManager::OnRewardedReceived(const AdInfo&, const engine::AdReward&) {
  // The claim hangs on the reward report, not on closing, so OnRewardedHidden only reloads. The
  // AdReward argument is ignored.
  if (AddsCalling* calling = AddsCalling::Instance()) calling->ClaimReward();
}

void AppLovinAdsManager::OnAppOpenLoaded(const AdInfo&) { Logger("Loaded AppOpen"); }
void AppLovinAdsManager::OnAppOpenLoadFailed(const std::string&, const AdError& error) {
  Logger(Describe(error));
}
void AppLovinAdsManager::OnAppOpenDisplayFailed(const AdInfo&, const AdError&) { LoadAds(); }
void AppLovinAdsManager::OnAppOpenHidden(const AdInfo&) { LoadAds(); }

void AppLovinAdsManager::OnBannerLoaded(const AdInfo& info) {
  Log::Info("Loaded Banner");
  Log::Info(kStars + "MAX BANNER LOADED IN : " + std::to_string(info.latencyMillis));
  IsBannerLoaded = true;
}
void AppLovinAdsManager::OnBannerLoadFailed(const std::string&, const AdError& error) {
  Log::Info("Banner failed to load: " + Describe(error));
  Log::Info(kStars + "MAX BANNER FAILED TO LOADED IN : " + std::to_string(error.latencyMillis));
  IsBannerLoaded = false;
}
void AppLovinAdsManager::OnMrecLoaded(const AdInfo& info) {
  Logger("Loaded MREC");
  Log::Info(kStars + "MAX MREC LOADED IN : " + std::to_string(info.latencyMillis));
  IsNativeBannerLoaded = true;
}
void AppLovinAdsManager::OnMrecLoadFailed(const std::string&, const AdError& error) {
  Log::Info("MREC failed to load: " + Describe(error));
  Log::Info(kStars + "MAX MREC FAILED TO LOADED IN : " + std::to_string(error.latencyMillis));
  IsNativeBannerLoaded = false;
}

}  // namespace game
