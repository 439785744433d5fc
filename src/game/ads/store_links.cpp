/*
 * Builds each store link by joining a configurable prefix to the application identifier, with
 * built-in fallbacks for every setting.
 */
#include "game/ads/store_links.h"

#include "engine/services/service_settings.h"

namespace game {

namespace {
// Shared by both links, so one identifier setting changes them together; the prefixes must end
// where the identifier begins.
std::string Identifier() {
  return engine::ServiceSettings::Get("app.identifier", "com.pebblefox.zookeeper");
}
}  // namespace

std::string StoreLinks::ProductPage() {
  return engine::ServiceSettings::Get("store.product_page_prefix",
                                      "https://play.google.com/store/apps/details?id=") +
         Identifier();
}

std::string StoreLinks::AmazonAppLink() {
  return engine::ServiceSettings::Get("store.amazon_link_prefix", "amzn://apps/android?p=") +
         Identifier();
}

std::string StoreLinks::DisplayName() {
  return engine::ServiceSettings::Get("app.display_name", "Zoo Keeper");
}

}  // namespace game
