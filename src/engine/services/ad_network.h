// AdNetwork: a local stand-in for an ad mediation service, inside the process.
// Nothing leaves the machine: units "load" after a set latency and fill at a
// set (seeded) rate; a shown full-screen ad is an in-game panel of house ads
// with a countdown and a close button; banners are small panels. Every report
// (loaded, failed, displayed, hidden, reward, ...) arrives on the main thread
// at the end of a frame through the per-format event lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/world_system.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };
enum class AdViewPosition { TopCenter, BottomCenter, CenterLeft, Centered };
enum class AdUnitState { NotLoaded, Loading, Ready, Showing, Failed };

const char* ToString(AdFormat format);
const char* ToString(AdUnitState state);

struct AdInfo {
  std::string unitId;
  AdFormat format = AdFormat::Interstitial;
  std::string network = "House";
  long latencyMillis = 0;
  double revenue = 0;
};

struct AdError {
  int code = 0;
  std::string message;
  long latencyMillis = 0;
};

struct AdReward {
  std::string label = "Reward";
  int amount = 1;
};

struct AdFormatEvents {
  CallbackList<void(const AdInfo&)> loaded;
  CallbackList<void(const std::string& unitId, const AdError&)> loadFailed;
  CallbackList<void(const AdInfo&)> displayed;
  CallbackList<void(const AdInfo&, const AdError&)> displayFailed;
  CallbackList<void(const AdInfo&)> clicked;
  CallbackList<void(const AdInfo&)> hidden;
  CallbackList<void(const AdInfo&)> revenuePaid;
  CallbackList<void(const AdInfo&)> expanded;
  CallbackList<void(const AdInfo&)> collapsed;
  CallbackList<void(const AdInfo&, const AdReward&)> rewardReceived;
};

// What a full-screen house ad says (the game promotes its own modes).
struct HouseAd {
  std::string title;
  std::string text;
};

struct AdNetworkSettings {
  float initializeSeconds = 0.5f;
  float loadSeconds = 1.0f;
  float fillRate = 1.0f;  // share of loads that fill, 0..1
  std::uint32_t seed = 1;
  float fullScreenSeconds = 5;
  float rewardedSeconds = 10;
  // Headless runs: a full-screen ad closes itself once its length has passed.
  bool closeWhenDone = true;
  std::vector<HouseAd> houseAds;
};

struct AdUnitStatus {
  std::string unitId;
  AdFormat format = AdFormat::Interstitial;
  AdUnitState state = AdUnitState::NotLoaded;
  int loads = 0, fills = 0, noFills = 0, shows = 0;
  bool viewCreated = false, viewVisible = false;
  float viewWidth = 0;
  AdViewPosition position = AdViewPosition::TopCenter;
  std::string lastError;
};

class AdNetwork : public WorldSystem {
 public:
  AdNetwork();
  ~AdNetwork() override;

  void Configure(AdNetworkSettings settings);
  const AdNetworkSettings& Settings() const;

  // The key is kept for the session only and is never written anywhere.
  void SetSdkKey(std::string key);
  bool HasSdkKey() const;
  CallbackList<void()> initialized;
  // Reports `initialized` after the set latency; without a key it never does.
  void Initialize();
  bool IsInitialized() const;

  AdFormatEvents& Events(AdFormat format);

  // Full-screen units (interstitial, rewarded, app-open).
  void LoadAd(AdFormat format, const std::string& unitId);
  bool IsReady(const std::string& unitId) const;
  void ShowAd(const std::string& unitId);
  bool IsShowingFullScreen() const;
  float ShownSecondsLeft() const;
  void CloseShownAd();  // the panel's close button
  void ClickShownAd();  // a tap on the ad itself

  // Banner and medium rectangle views; they load when created.
  void CreateView(AdFormat format, const std::string& unitId, AdViewPosition position);
  void SetViewWidth(const std::string& unitId, float width);
  void SetViewExtraParameter(const std::string& unitId, const std::string& key,
                             const std::string& value);
  std::string ViewExtraParameter(const std::string& unitId, const std::string& key) const;
  void ShowView(const std::string& unitId);
  void HideView(const std::string& unitId);

  // The mediation debugger: a panel with the state of every unit.
  void ShowMediationDebugger();
  void HideMediationDebugger();
  bool IsMediationDebuggerShown() const;
  std::vector<AdUnitStatus> Units() const;
  AdUnitStatus Unit(const std::string& unitId) const;

  void EndFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
