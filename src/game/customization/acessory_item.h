// AcessoryItem: a wearable object on a character model of the selection
// screen. It loads its item's bought and worn flags (worn shows only when also
// bought) and stores them; the empty entry (ItemID 0) is always bought.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/customization/customization_item.h"

namespace game {

class AcessoryItem : public engine::Component {
 public:
  std::shared_ptr<CustomizationItem> Item;
  engine::Ref<engine::Transform> CameraPosition;
  float ZoomFactor = 0;
  bool InitOnStart = false;

  void OnEnable() override;

  void Initialize();
  void NoneItemException();
  void CheckIfPurchased();
  void CheckIfEquipped();
  void SetPuchasedState(bool state);
  // The object's visibility is left to the caller.
  void SetEquippedState(bool state);
};

}  // namespace game
