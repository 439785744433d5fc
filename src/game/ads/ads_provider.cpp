/*
 * Downloads the ad configuration in a routine, parses it and copies its values into the shared ids
 * of AddIds and the settings of Adds. Awake loads the defaults first, so ids the document leaves
 * out keep them, and Start begins the download only when a link is set. The HTTP callback and the
 * waiting routine meet through finished_, after which Is_JsonLoaded lets AppLovinAdsManager go on.
 */
#include "game/ads/ads_provider.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/add_ids.h"
#include "game/ads/adds.h"
#include "game/ads/applovin_ads_manager.h"

namespace game {

engine::HttpOptions AdsProvider::DefaultRequestOptions() {
  engine::HttpOptions options;
  options.connectTimeout = std::chrono::milliseconds(5000);
  options.readTimeout = std::chrono::milliseconds(5000);
  options.totalTimeout = std::chrono::milliseconds(15000);
  options.maxBodyBytes = AdConfigLimits::kMaxDocumentBytes;
  return options;
}

void AdsProvider::Awake() { AddIds::LoadDefaults(); }

void AdsProvider::Start() {
  AdIdsJson = AddIds::JsonLink;
  if (!AdIdsJson.empty()) StartRoutine(Download());
}

engine::Routine AdsProvider::Download() {
  finished_ = false;
  // The Ref lets the callback find out that the component has gone before it touches finished_.
  engine::Ref<AdsProvider> self(this);
  engine::HttpClient::GetAsync(gameObject().world(), AdIdsJson, RequestOptions, [self](engine::HttpResult result) {
    if (!self) return;
    if (!result.ok) {
      engine::Log::Warning("ad configuration download failed: " + result.error);
    } else {
      ApplyDocument(result.body);
    }
    // Set after a failure too, as the routine below would otherwise wait forever.
    self->finished_ = true;
  });
  co_await engine::WaitUntil{[this] { return finished_; }};
  Is_JsonLoaded = true;
}

bool AdsProvider::ApplyDocument(std::string_view text) {
  std::string error;
  auto entries = ParseAdConfigDocument(text, KEY_ANDROID, &error);
  if (!entries) {
    engine::Log::Warning("ad configuration refused: " + error);
    return false;
  }
  // Each entry ends in LoadAds, which restarts the delayed loading cycle, so several entries lead
  // to one round of loading with the final ids.
  for (const AdIdsData& data : *entries) {
    AssignIds(data);
    if (Adds* adds = Adds::Instance()) {
      adds->SetAdsPercentage(data.AdsPercentage);
      adds->SetAdsStatus(data.DisableAds);
    }
  }
  return true;
}

void AdsProvider::AssignIds(const AdIdsData& data) {
  auto apply = [](std::string& target, const std::optional<std::string>& value) {
    // An absent id leaves the target as it was; a present but empty one overwrites it.
    if (value) target = *value;
  };
  apply(AddIds::AppLovinInterstitialId, data.AppLovinInterstitialId);
  apply(AddIds::AppLovinRVId, data.AppLovinRVId);
  apply(AddIds::AppLovinAOId, data.AppLovinAOId);
  apply(AddIds::AppLovinAOIntId, data.AppLovinAOIntId);
  apply(AddIds::AppLovinBannerId, data.AppLovinBannerId);
  apply(AddIds::AppLovinNativeBannerId, data.AppLovinNativeBannerId);
  AddIds::AdsMissCount = ParseMissCount(data.ad_miss_count);
  if (AppLovinAdsManager* manager = AppLovinAdsManager::Instance()) manager->LoadAds();
}

}  // namespace game
