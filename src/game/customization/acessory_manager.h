// AcessoryManager: one selectable character model of the selection screen:
// its item groups (hair, tops, bottoms, shoes, accessories), its unlock state
// and lock badge. Enabling it loads every group so that each ends with at
// least one worn entry for the selected character.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/customization/acessory_item.h"

namespace engine {
struct AnimatorController;
class Button;
}  // namespace engine

namespace game {

class AcessoryManager : public engine::Component {
 public:
  using Group = std::vector<engine::Ref<AcessoryItem>>;

  int CharacterId = 0;
  std::shared_ptr<engine::AnimatorController> AnimatorController;
  Group Hair;
  Group OutfitTop;
  Group OutfitBottom;
  Group Shoes;
  Group Accessories;
  engine::Ref<engine::Button> CharcterSelectButton;
  engine::Ref<engine::GameObject> CharacterLock;
  engine::Ref<engine::GameObject> SelectedIndicator;
  float CharacterPrice = 0;
  bool Is_Unlocked = false;

  void OnEnable() override;

  void CheckAllItems();
  void CheckItemsStates(const Group& Item);
  void CheckIfCharacterIsUnlocked();
  void UnlockCharacter();
  void SetButtonUnlocked(bool State);
  void LoadAccessories() {}
};

}  // namespace game
