// FeedingArmManager: the first-person arms that hold the food at a feeding
// station, dressed once per lifetime to match the chosen character: the female
// or male rig, the skin tone texture and the character's shirts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"

namespace engine {
class Animator;
struct Texture;
}  // namespace engine

namespace game {

class AcessoryItem;
struct CustomizationItem;

class FeedingArmManager : public engine::Component {
 public:
  using Textures = std::vector<std::shared_ptr<engine::Texture>>;
  using Shirts = std::vector<std::shared_ptr<CustomizationItem>>;

  engine::Ref<engine::GameObject> FemaleArm, MaleArm;
  engine::MaterialPtr FemaleSkinMaterial, MaleSkinMaterail;
  Textures FemaleSkinsTextures, MaleSkinTextures;  // 0 white, 1 afro, 2 asian
  std::vector<engine::Ref<AcessoryItem>> FemaleShirts, MaleShirts;
  Shirts WhiteFemaleShirts, WhiteMaleShirts, AfroFemaleShirts, AfroMaleShirts, AsianFemaleShirts, AsianMaleShirts;
  engine::Ref<engine::Animator> _anim;

  void OnEnable() override;

  void SetAccessoryItemCustomizationItem(AcessoryItem& slot, std::shared_ptr<CustomizationItem> item);
  bool IsFemale() const { return is_Female; }

 private:
  void InitializeSkins();
  void FemaleArmActivation(bool female);
  void ChangeSkin(const engine::MaterialPtr& material, const Textures& textures, int tone);
  void DressShirts(const std::vector<engine::Ref<AcessoryItem>>& slots, const Shirts& shirts);

  int currentActiveCharacterIndex = 0;
  bool is_Female = false;
  bool enableOnce = false;
};

}  // namespace game
