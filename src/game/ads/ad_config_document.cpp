/*
 * Checks the size before parsing, finds the platform's array under the root object and reads its
 * entries one by one. Helpers return false once Fail has stored the reason, and the first false
 * ends the parse, so a caller gets all the entries or none. An empty array is valid and gives an
 * empty list. ParseMissCount works apart from this and turns bad text into 0 instead of an error.
 */
#include "game/ads/ad_config_document.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace game {

namespace {

using nlohmann::json;

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// A member "read as text": strings as they are, numbers in their JSON form.
bool ReadText(const json& entry, const char* name, std::optional<std::string>& out,
              std::string* error) {
  auto it = entry.find(name);
  // A missing member succeeds and leaves `out` untouched. A JSON null is not missing and fails
  // below as not text.
  if (it == entry.end()) return true;
  std::string text;
  if (it->is_string()) {
    text = it->get<std::string>();
  } else if (it->is_number()) {
    text = it->dump();
  } else {
    return Fail(error, std::string("member \"") + name + "\" is not text");
  }
  // Counts bytes, not characters: 128 pass and 129 fail.
  if (text.size() > AdConfigLimits::kMaxTextBytes)
    return Fail(error, std::string("member \"") + name + "\" is too long");
  out = std::move(text);
  return true;
}

// For members with no unset state: a missing one becomes empty text.
bool ReadText(const json& entry, const char* name, std::string& out, std::string* error) {
  std::optional<std::string> text;
  if (!ReadText(entry, name, text, error)) return false;
  out = text.value_or(std::string());
  return true;
}

bool ReadEntry(const json& entry, AdIdsData& data, std::string* error) {
  if (!entry.is_object()) return Fail(error, "an entry is not an object");
  // The chain stops at the first member that fails, so `error` names that one. `data` may be half
  // filled by then, and the caller drops it.
  return ReadText(entry, "AppLovinInterstitialId", data.AppLovinInterstitialId, error) &&
         ReadText(entry, "AppLovinRVId", data.AppLovinRVId, error) &&
         ReadText(entry, "AppLovinAOId", data.AppLovinAOId, error) &&
         ReadText(entry, "AppLovinAOIntId", data.AppLovinAOIntId, error) &&
         ReadText(entry, "AppLovinBannerId", data.AppLovinBannerId, error) &&
         ReadText(entry, "AppLovinNativeBannerId", data.AppLovinNativeBannerId, error) &&
         ReadText(entry, "ad_miss_count", data.ad_miss_count, error) &&
         ReadText(entry, "Ads_Percentage", data.AdsPercentage, error) &&
         ReadText(entry, "Disable_Ads", data.DisableAds, error);
}

}  // namespace

std::optional<std::vector<AdIdsData>> ParseAdConfigDocument(std::string_view text,
                                                            std::string_view platformKey,
                                                            std::string* error) {
  if (text.size() > AdConfigLimits::kMaxDocumentBytes) {
    Fail(error, "document is too large");
    return std::nullopt;
  }
  // The last argument turns parse exceptions off; bad input comes back as a discarded value,
  // tested next.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    Fail(error, "document is not valid JSON");
    return std::nullopt;
  }
  if (!root.is_object()) {
    Fail(error, "document root is not an object");
    return std::nullopt;
  }
  auto list = root.find(std::string(platformKey));
  if (list == root.end() || !list->is_array()) {
    Fail(error, "document has no \"" + std::string(platformKey) + "\" array");
    return std::nullopt;
  }
  if (list->size() > AdConfigLimits::kMaxEntries) {
    Fail(error, "document has too many entries");
    return std::nullopt;
  }
  std::vector<AdIdsData> entries;
  for (const json& entry : *list) {
    AdIdsData data;
    if (!ReadEntry(entry, data, error)) return std::nullopt;
    entries.push_back(std::move(data));
  }
  return entries;
}

int ParseMissCount(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars takes a minus sign but not a plus, so a leading plus is skipped first.
  if (begin != end && *begin == '+') ++begin;
  auto [stop, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up: "+3" gives 3, while "12a", empty text and a number too large
  // for int give 0.
  return ec == std::errc() && stop == end && begin != end ? value : 0;
}

}  // namespace game
