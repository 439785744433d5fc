// The game's store page links and display name, all settings: the product
// page prefix ("store.product_page_prefix"), the Amazon app-link prefix
// ("store.amazon_link_prefix"), the application identifier ("app.identifier")
// and the name shown as the title of reminders ("app.display_name").
#pragma once

#include <string>

namespace game {

struct StoreLinks {
  static std::string ProductPage();
  static std::string AmazonAppLink();
  static std::string DisplayName();
};

}  // namespace game
