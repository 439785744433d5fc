// AdsProvider: fetches the remote ad configuration document once per
// creation, applies every entry in order (the last one's values stand) and
// then raises Is_JsonLoaded, which releases the ad manager. Any failure keeps
// the defaults and still raises the flag.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/services/http_client.h"
#include "game/ads/ad_config_document.h"

namespace game {

class AdsProvider : public engine::Component {
 public:
  using AdIdsData = game::AdIdsData;
  static constexpr const char* KEY_ANDROID = "Android";
  static constexpr const char* KEY_IOS = "iOS";

  static inline bool Is_JsonLoaded = false;
  // Time-outs and the body limit of the download.
  engine::HttpOptions RequestOptions = DefaultRequestOptions();

  void Awake() override;
  void Start() override;

  // Applies a document's text as the download routine does; false when it
  // was refused (and nothing was applied).
  static bool ApplyDocument(std::string_view text);
  static engine::HttpOptions DefaultRequestOptions();

 private:
  engine::Routine Download();
  static void AssignIds(const AdIdsData& data);

  std::string AdIdsJson;
  bool finished_ = false;
};

}  // namespace game
