// CustomiztionItemsOnPlayer: a wearable object on the model that walks the
// zoo. Unlike the selection model it shows whatever is worn, bought or not.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/customization/customization_item.h"

namespace game {

class CustomiztionItemsOnPlayer : public engine::Component {
 public:
  std::shared_ptr<CustomizationItem> Item;

  void Start() override { Initialize(); }
  void Initialize();
  void CheckIfPurchased();
  void CheckIfEquipped();
};

}  // namespace game
