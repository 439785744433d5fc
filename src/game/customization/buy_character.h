// BuyCharacter: the world-space purchase point of the one character sold for
// the legacy cash (SaveManager's "Cash", shown with a "$"). Until "Reraz" is
// bought its lock, price and buy trigger show; afterwards only the select
// trigger works. Buy() pays, plays the poof and runs Events' click actions.
#pragma once

#include "engine/core/component.h"

namespace engine {
class BoxCollider;
class Button;
class ParticleSystem;
}  // namespace engine

namespace game {

class BuyCharacter : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> BuyTrigger;
  engine::Ref<engine::BoxCollider> SelectTrigger;
  engine::Ref<engine::GameObject> CharacterLock;
  int Price = 0;
  engine::Ref<engine::GameObject> NotEnoughCash;
  engine::Ref<engine::GameObject> BuyPanel;
  engine::Ref<engine::GameObject> PriceText;
  engine::Ref<engine::Button> Events;
  engine::Ref<engine::ParticleSystem> Poof;

  void Start() override { Refresh(); }
  void Buy();
  void Refresh();
};

}  // namespace game
