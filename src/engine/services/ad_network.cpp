/*
 * Simulates an ad network on the local machine, with timers, random fills and overlay panels in
 * place of real ads. Units are kept by id and move from loading to ready or failed as EndFrame
 * compares the clock with their due times. Nothing loads until a key is set, Initialize is called
 * and a later EndFrame completes it. Show, close and click calls change state at once but queue
 * their reports for EndFrame, while load results and rewards are raised directly when their timers
 * run out.
 */
#include "engine/services/ad_network.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "engine/core/world.h"
#include "engine/services/overlay_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

constexpr int kBannerSortOrder = 900;
constexpr int kFullScreenSortOrder = 1500;
constexpr int kDebuggerSortOrder = 1800;
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kAlreadyShowing = -23;

// Without a current World the time reads 0, so a timer of positive length started then does not
// run out until a World supplies a clock.
double Now() {
  World* world = World::Current();
  return world ? world->GetClock().unscaledTime : 0.0;
}

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
         format == AdFormat::AppOpen;
}

}  // namespace

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app-open";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "medium rectangle";
  }
  return "?";
}

const char* ToString(AdUnitState state) {
  switch (state) {
    case AdUnitState::NotLoaded: return "not loaded";
    case AdUnitState::Loading: return "loading";
    case AdUnitState::Ready: return "ready";
    case AdUnitState::Showing: return "showing";
    case AdUnitState::Failed: return "failed";
  }
  return "?";
}

// Holds all state behind the public class. The event array and the map nodes keep their addresses,
// which lets queued reports capture an event reference and lets loops hold a Unit while listeners
// add others.
struct AdNetwork::Impl {
  struct Unit {
    AdUnitStatus status;
    double loadStarted = 0;
    double loadDue = 0;
    std::map<std::string, std::string> extras;
    OverlayPanel view;
  };
  // The one full-screen ad on screen. endsAt is an absolute time on the Now() clock, and rewarded
  // remembers that the reward was already paid.
  struct Shown {
    std::string unitId;
    AdFormat format = AdFormat::Interstitial;
    double endsAt = 0;
    bool rewarded = false;
    OverlayPanel panel;
    Ref<Text> countdown;
  };

  AdNetworkSettings settings;
  std::mt19937 rng{1};
  std::string sdkKey;
  bool initializing = false;
  bool initialized = false;
  double initDue = 0;
  std::map<std::string, Unit> units;
  // Indexed by the numeric value of AdFormat without a bounds check, so the size must grow with
  // the enum.
  AdFormatEvents events[5];
  // Reports waiting for EndFrame, so that a caller of ShowAd or CloseShownAd does not get these
  // callbacks before its own call has returned.
  std::vector<std::function<void()>> queued;
  // Non-null exactly while a full-screen ad is open; this pointer is what blocks a second ShowAd.
  std::unique_ptr<Shown> shown;
  OverlayPanel debugger;
  Ref<Text> debuggerText;

  AdFormatEvents& For(AdFormat f) { return events[static_cast<int>(f)]; }

  // Creates the unit on first use. Lookups elsewhere use find() instead, so that merely asking
  // about an unknown id adds nothing to the map.
  Unit& UnitFor(AdFormat format, const std::string& unitId) {
    Unit& unit = units[unitId];
    unit.status.unitId = unitId;
    unit.status.format = format;
    return unit;
  }

  // Latency is the planned load time, not the frame in which it was noticed: a load started at
  // 10.0 and due at 10.5 reports 500 ms even if EndFrame sees it at 10.52.
  AdInfo InfoOf(const Unit& unit) const {
    AdInfo info;
    info.unitId = unit.status.unitId;
    info.format = unit.status.format;
    info.latencyMillis = std::lround((unit.loadDue - unit.loadStarted) * 1000.0);
    return info;
  }

  void StartLoad(Unit& unit) {
    unit.status.state = AdUnitState::Loading;
    unit.status.loads++;
    unit.loadStarted = Now();
    unit.loadDue = unit.loadStarted + settings.loadSeconds;
  }

  void FinishLoads(double now) {
    for (auto& [id, unit] : units) {
      if (unit.status.state != AdUnitState::Loading || now < unit.loadDue) continue;
      // The roll starts at 0 and must be below the fill rate, so a rate of 0 never fills and a
      // rate of 0.25 fills about one load in four.
      std::uniform_real_distribution<float> roll(0.0f, 1.0f);
      AdInfo info = InfoOf(unit);
      AdFormatEvents& ev = For(unit.status.format);
      if (roll(rng) < settings.fillRate) {
        // The state changes before the event is raised, so a listener can call ShowAd straight
        // from the loaded event, or LoadAd again from loadFailed.
        unit.status.state = AdUnitState::Ready;
        unit.status.fills++;
        unit.status.lastError.clear();
        ev.loaded.Invoke(info);
        // Covers a view shown before its ad arrived. If the listener already opened the panel,
        // ShowViewPanel does nothing.
        if (unit.status.viewVisible) ShowViewPanel(unit);
      } else {
        unit.status.state = AdUnitState::Failed;
        unit.status.noFills++;
        unit.status.lastError = "No Fill";
        ev.loadFailed.Invoke(id, AdError{kNoFill, "No Fill", info.latencyMillis});
      }
    }
  }

  // Draws from the same generator as the fill rolls, so each pick from a non-empty list shifts
  // later fills. The empty check must come first, because size() - 1 would wrap around on an empty
  // list.
  HouseAd PickHouseAd() {
    if (settings.houseAds.empty()) return {"Advertisement", "A house ad from the local ad network."};
    std::uniform_int_distribution<std::size_t> pick(0, settings.houseAds.size() - 1);
    return settings.houseAds[pick(rng)];
  }

  // Needs shown to be set already. The button listeners hold the network by reference, so it must
  // outlive the panel.
  void OpenShownPanel(AdNetwork& network) {
    HouseAd ad = PickHouseAd();
    shown->panel = OverlayPanel::Create("AdFullScreen", kFullScreenSortOrder, true, {0.5f, 0.5f},
                                        {1600, 900}, {0.12f, 0.2f, 0.3f, 1});
    shown->panel.AddText("AdTitle", ad.title, {0, 220}, {1400, 100}, 56);
    shown->panel.AddText("AdText", ad.text, {0, 60}, {1400, 160}, 32);
    shown->countdown = &shown->panel.AddText("AdCountdown", "", {0, -180}, {800, 60}, 30);
    Button& close = shown->panel.AddButton("Close", {700, 390}, {160, 70});
    close.onClick.AddListener([&network] { network.CloseShownAd(); });
    Button& body = shown->panel.AddButton("Learn more", {0, -300}, {320, 80});
    body.onClick.AddListener([&network] { network.ClickShownAd(); });
  }

  // Runs from ShowAd and from each EndFrame. The time left is rounded up, so 4.2 seconds reads
  // "Reward in 5" and the finished text appears only at zero.
  void TickShown(AdNetwork& network, double now) {
    if (!shown) return;
    float left = static_cast<float>(std::max(0.0, shown->endsAt - now));
    if (shown->countdown) {
      int secs = static_cast<int>(std::ceil(left));
      shown->countdown->text = shown->format == AdFormat::Rewarded
                                   ? (secs > 0 ? "Reward in " + std::to_string(secs) : "Reward earned")
                                   : (secs > 0 ? "Ad ends in " + std::to_string(secs) : "Ad finished");
    }
    if (left > 0) return;
    if (shown->format == AdFormat::Rewarded && !shown->rewarded) {
      // Set before the event goes out: an ad left open after its end comes through here every
      // frame and must pay only once.
      shown->rewarded = true;
      For(shown->format).rewardReceived.Invoke(InfoOf(units[shown->unitId]), AdReward{});
    }
    // Tests shown again because a reward listener may have closed the ad.
    if (settings.closeWhenDone && shown) network.CloseShownAd();
  }

  // Builds the panel only if there is none. An unset width becomes 320 for a banner or 300 for a
  // rectangle, and a rectangle keeps the 300 by 250 shape, so width 600 gives height 500.
  void ShowViewPanel(Unit& unit) {
    if (unit.view.root) return;
    bool banner = unit.status.format == AdFormat::Banner;
    float width = unit.status.viewWidth > 0 ? unit.status.viewWidth : (banner ? 320.0f : 300.0f);
    Vector2 size = banner ? Vector2{width, 50} : Vector2{width, width * 250.0f / 300.0f};
    // Offsets are half the panel's size, inward from the anchored edge. A default banner at the
    // top is 320 by 50 and gets the position (0, -25).
    Vector2 anchor{0.5f, 1.0f}, position{0, -size.y / 2};
    switch (unit.status.position) {
      case AdViewPosition::TopCenter: break;
      case AdViewPosition::BottomCenter: anchor = {0.5f, 0.0f}; position = {0, size.y / 2}; break;
      case AdViewPosition::CenterLeft: anchor = {0.0f, 0.5f}; position = {size.x / 2, 0}; break;
      case AdViewPosition::Centered: anchor = {0.5f, 0.5f}; position = {0, 0}; break;
    }
    unit.view = OverlayPanel::Create(banner ? "AdBanner" : "AdRectangle", kBannerSortOrder, false,
                                     anchor, size, {0.9f, 0.9f, 0.85f, 1});
    if (auto* rect = unit.view.frame->GetComponent<UiRect>()) rect->Place(anchor, position, size);
    unit.view.AddText("AdViewText", PickHouseAd().title, {0, 0}, size, banner ? 20.0f : 26.0f);
  }

  void RefreshDebugger() {
    if (!debuggerText) return;
    std::string lines = "Mediation debugger (local network)\n";
    lines += initialized ? "SDK initialised\n" : (initializing ? "SDK initialising\n" : "SDK not initialised\n");
    for (const auto& [id, unit] : units) {
      const AdUnitStatus& s = unit.status;
      lines += std::string(ToString(s.format)) + "  " + id + "  " + ToString(s.state) +
               "  loads " + std::to_string(s.loads) + ", fills " + std::to_string(s.fills) +
               ", no fill " + std::to_string(s.noFills) + ", shows " + std::to_string(s.shows) + "\n";
    }
    debuggerText->text = lines;
  }
};

AdNetwork::AdNetwork() : impl_(std::make_unique<Impl>()) {}
AdNetwork::~AdNetwork() = default;

// Reseeding restarts the random sequence, so the same seed and the same order of calls repeat the
// same fills. Loads already under way keep their due time but are rolled against the new fill
// rate.
void AdNetwork::Configure(AdNetworkSettings settings) {
  settings.fillRate = std::clamp(settings.fillRate, 0.0f, 1.0f);
  impl_->rng.seed(settings.seed);
  impl_->settings = std::move(settings);
}

const AdNetworkSettings& AdNetwork::Settings() const { return impl_->settings; }

void AdNetwork::SetSdkKey(std::string key) { impl_->sdkKey = std::move(key); }
bool AdNetwork::HasSdkKey() const { return !impl_->sdkKey.empty(); }

// Does nothing without a key or when already started. EndFrame finishes the job once initDue is
// reached.
void AdNetwork::Initialize() {
  if (impl_->initialized || impl_->initializing || impl_->sdkKey.empty()) return;
  impl_->initializing = true;
  impl_->initDue = Now() + impl_->settings.initializeSeconds;
}

bool AdNetwork::IsInitialized() const { return impl_->initialized; }

AdFormatEvents& AdNetwork::Events(AdFormat format) { return impl_->For(format); }

// Only a unit that is not loaded or has failed starts a load; a repeated call neither restarts the
// timer nor discards a ready ad.
void AdNetwork::LoadAd(AdFormat format, const std::string& unitId) {
  if (!impl_->initialized || unitId.empty()) return;
  Impl::Unit& unit = impl_->UnitFor(format, unitId);
  AdUnitState s = unit.status.state;
  if (s == AdUnitState::Loading || s == AdUnitState::Ready || s == AdUnitState::Showing) return;
  impl_->StartLoad(unit);
}

// True only for full-screen formats; a loaded banner or rectangle still answers false.
bool AdNetwork::IsReady(const std::string& unitId) const {
  auto it = impl_->units.find(unitId);
  return it != impl_->units.end() && it->second.status.state == AdUnitState::Ready &&
         IsFullScreen(it->second.status.format);
}

// An unknown id or a view format is ignored without a report, whereas a known full-screen unit
// that cannot be shown gets displayFailed at EndFrame. An open ad is checked first, so showing the
// same unit twice reports "Another ad is showing".
void AdNetwork::ShowAd(const std::string& unitId) {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end() || !IsFullScreen(it->second.status.format)) return;
  Impl::Unit& unit = it->second;
  AdInfo info = impl_->InfoOf(unit);
  AdFormatEvents& ev = impl_->For(unit.status.format);
  if (impl_->shown || unit.status.state != AdUnitState::Ready) {
    AdError error = impl_->shown ? AdError{kAlreadyShowing, "Another ad is showing", 0}
                                 : AdError{kNotReady, "Ad not ready", 0};
    impl_->queued.push_back([&ev, info, error] { ev.displayFailed.Invoke(info, error); });
    return;
  }
  unit.status.state = AdUnitState::Showing;
  unit.status.shows++;
  impl_->shown = std::make_unique<Impl::Shown>();
  impl_->shown->unitId = unitId;
  impl_->shown->format = unit.status.format;
  float length = unit.status.format == AdFormat::Rewarded ? impl_->settings.rewardedSeconds
                                                          : impl_->settings.fullScreenSeconds;
  impl_->shown->endsAt = Now() + length;
  impl_->OpenShownPanel(*this);
  // Fills in the countdown text at once, since the panel was created with an empty one.
  impl_->TickShown(*this, Now());
  impl_->queued.push_back([&ev, info] {
    ev.displayed.Invoke(info);
    ev.revenuePaid.Invoke(info);
  });
}

bool AdNetwork::IsShowingFullScreen() const { return impl_->shown != nullptr; }

float AdNetwork::ShownSecondsLeft() const {
  return impl_->shown ? static_cast<float>(std::max(0.0, impl_->shown->endsAt - Now())) : 0.0f;
}

// Closing a rewarded ad before its time is up forfeits the reward, because only TickShown pays it.
// The unit goes back to not loaded and needs a new LoadAd before it can show again.
void AdNetwork::CloseShownAd() {
  if (!impl_->shown) return;
  // Ownership moves out first, so the network already counts as showing nothing while the panel is
  // torn down.
  std::unique_ptr<Impl::Shown> closing = std::move(impl_->shown);
  closing->panel.Destroy();
  Impl::Unit& unit = impl_->units[closing->unitId];
  unit.status.state = AdUnitState::NotLoaded;
  AdInfo info = impl_->InfoOf(unit);
  AdFormatEvents& ev = impl_->For(closing->format);
  impl_->queued.push_back([&ev, info] { ev.hidden.Invoke(info); });
}

void AdNetwork::ClickShownAd() {
  if (!impl_->shown) return;
  AdInfo info = impl_->InfoOf(impl_->units[impl_->shown->unitId]);
  AdFormatEvents& ev = impl_->For(impl_->shown->format);
  impl_->queued.push_back([&ev, info] { ev.clicked.Invoke(info); });
}

// Unlike LoadAd, this restarts the load whatever state the unit is in. The visible flag survives,
// so a view that was on screen reappears once the new load fills.
void AdNetwork::CreateView(AdFormat format, const std::string& unitId, AdViewPosition position) {
  if (!impl_->initialized || unitId.empty() || IsFullScreen(format)) return;
  Impl::Unit& unit = impl_->UnitFor(format, unitId);
  unit.view.Destroy();
  unit.status.viewCreated = true;
  unit.status.position = position;
  impl_->StartLoad(unit);
}

void AdNetwork::SetViewWidth(const std::string& unitId, float width) {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end()) return;
  it->second.status.viewWidth = width;
  // A panel's size is fixed when it is built, so a new width means destroying and rebuilding it.
  // With no panel open, the width waits for the next one.
  if (it->second.view.root) {
    it->second.view.Destroy();
    if (it->second.status.viewVisible && it->second.status.state == AdUnitState::Ready)
      impl_->ShowViewPanel(it->second);
  }
}

// Extras are only stored for ViewExtraParameter to read back; loading and panels ignore them.
void AdNetwork::SetViewExtraParameter(const std::string& unitId, const std::string& key,
                                      const std::string& value) {
  auto it = impl_->units.find(unitId);
  if (it != impl_->units.end()) it->second.extras[key] = value;
}

std::string AdNetwork::ViewExtraParameter(const std::string& unitId, const std::string& key) const {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end()) return {};
  auto found = it->second.extras.find(key);
  return found == it->second.extras.end() ? std::string() : found->second;
}

// Before the ad is ready this only records the wish, and FinishLoads opens the panel later.
void AdNetwork::ShowView(const std::string& unitId) {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end() || !it->second.status.viewCreated) return;
  it->second.status.viewVisible = true;
  if (it->second.status.state == AdUnitState::Ready) impl_->ShowViewPanel(it->second);
}

// The load state is kept, so a ready view can be shown again without another load.
void AdNetwork::HideView(const std::string& unitId) {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end()) return;
  it->second.status.viewVisible = false;
  it->second.view.Destroy();
}

void AdNetwork::ShowMediationDebugger() {
  if (impl_->debugger.root) return;
  impl_->debugger = OverlayPanel::Create("MediationDebugger", kDebuggerSortOrder, true,
                                         {0.5f, 0.5f}, {1500, 900});
  impl_->debuggerText = &impl_->debugger.AddText("DebuggerUnits", "", {0, 40}, {1400, 700}, 24);
  Button& close = impl_->debugger.AddButton("Close", {0, -390}, {200, 70});
  close.onClick.AddListener([this] { HideMediationDebugger(); });
  impl_->RefreshDebugger();
}

void AdNetwork::HideMediationDebugger() {
  impl_->debugger.Destroy();
  // A null text is what stops the refresh that EndFrame makes every frame.
  impl_->debuggerText = nullptr;
}

bool AdNetwork::IsMediationDebuggerShown() const { return impl_->debugger.root.Get() != nullptr; }

std::vector<AdUnitStatus> AdNetwork::Units() const {
  std::vector<AdUnitStatus> all;
  for (const auto& [id, unit] : impl_->units) all.push_back(unit.status);
  return all;
}

// An unknown id gives a default status carrying that id, and the map stays unchanged.
AdUnitStatus AdNetwork::Unit(const std::string& unitId) const {
  auto it = impl_->units.find(unitId);
  if (it == impl_->units.end()) {
    AdUnitStatus none;
    none.unitId = unitId;
    return none;
  }
  return it->second.status;
}

// Initialisation comes first, so listeners to it can already start loads here.
void AdNetwork::EndFrame() {
  double now = Now();
  if (impl_->initializing && now >= impl_->initDue) {
    impl_->initializing = false;
    impl_->initialized = true;
    initialized.Invoke();
  }
  // Reports raised by calls during the frame go out first, in call order.
  std::vector<std::function<void()>> queued;
  // Swapped out before running, because listeners may call back into the network and append to the
  // queue, which would invalidate a loop over it.
  queued.swap(impl_->queued);
  for (auto& report : queued) report();
  impl_->FinishLoads(now);
  impl_->TickShown(*this, now);
  // Sends reports raised by the steps above, such as the hidden event of an ad that just ended, in
  // the same frame. What these listeners queue in turn waits for the next EndFrame.
  if (!impl_->queued.empty()) {
    queued.clear();
    queued.swap(impl_->queued);
    for (auto& report : queued) report();
  }
  impl_->RefreshDebugger();
}

}  // namespace engine
