/*
 * Awake claims the single instance or destroys the newcomer's object, Start runs the timed
 * start-up on the owner alone, and OnDestroy gives up the claim only if this object holds it. The
 * text setters turn configuration values into switches that AddsCalling tests before showing ads.
 */
#include "game/ads/adds.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/device_facts.h"
#include "game/ads/adds_calling.h"

namespace game {

namespace {
// Indexed by the Memory enum, so the order must match: _2GB picks 2500.
constexpr int kMemoryNeededMb[] = {0, 1500, 2500, 3500, 4500};
}

// False while no instance exists, so ads count as on until then.
bool Adds::AdsOff() { return instance_ && instance_->DisableAds == Status::Yes; }

void Adds::Awake() {
  if (instance_ && instance_.Get() != this) {
    gameObject().world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  deviceMem = engine::DeviceFacts::Current().memoryMb;
  deviceMemNeeded = kMemoryNeededMb[std::clamp(static_cast<int>(LowMemoryDevice), 0, 4)];
}

void Adds::Start() {
  if (instance_.Get() == this) StartRoutine(StartUp());
}

void Adds::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

engine::Routine Adds::StartUp() {
  engine::Log::SetEnabled(false);
  engine::DeviceFacts::Current().keepScreenOn = true;
  gameObject().world().DontDestroyOnLoad(gameObject());
  co_await engine::WaitForSeconds{7};
  // Looked up again after each wait, since the instance can change or go in the meantime.
  if (AddsCalling* calling = AddsCalling::Instance()) calling->ShowBanner();
  co_await engine::WaitForSeconds{2};
  if (AddsCalling* calling = AddsCalling::Instance()) calling->ShowAppOpenAd(true);
}

void Adds::SetAdsPercentage(std::string_view text) {
  // Only the exact text "50" turns pacing on; anything else, even empty text, gives P100.
  Ads = text == "50" ? AdsPercentage::P50 : AdsPercentage::P100;
}

void Adds::SetAdsStatus(std::string_view text) {
  std::string lower(text);
  // The cast matters because std::tolower is undefined for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "yes") {
    // Set before hiding, so banner requests made from here on are already refused.
    DisableAds = Status::Yes;
    if (AddsCalling* calling = AddsCalling::Instance()) calling->HideAllAds();
  } else {
    DisableAds = Status::No;
  }
}

bool Adds::IsPortrait() const { return engine::DeviceFacts::Current().IsPortrait(); }
bool Adds::isIpad() const { return engine::DeviceFacts::Current().tablet; }

}  // namespace game
