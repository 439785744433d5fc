#include "game/ads/sdk_key.h"

#include <cctype>

#include "engine/services/service_settings.h"

namespace game {

namespace {
// The local ad network accepts any key; a real one comes from the settings.
constexpr std::string_view kLocalNetworkKey = "local-house-ads";
}  // namespace

SdkKeyScriptable SdkKeyScriptable::Load() {
  return {engine::ServiceSettings::Get("applovin.sdk_key", kLocalNetworkKey)};
}

bool SdkKeyScriptable::IsWellFormed(std::string_view key) {
  if (key.size() != 86) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

const ApplovinSDKProperties* SdkKeyManager::GetSDKProperty(std::string_view text) const {
  for (const ApplovinSDKProperties& p : Properties)
    if (p.AccountName == text || p.sdkKey == text) return &p;
  return nullptr;
}

}  // namespace game
