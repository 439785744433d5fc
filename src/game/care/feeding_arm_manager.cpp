/*
 * Dresses the feeding arms for the stored character. OnEnable runs the setup once: it looks the
 * character up in kLooks, switches to the female or male rig, then sets the skin texture and hands
 * the shirts to the accessory slots. A character outside the table gets the rig switch only, with
 * is_Female left as it was.
 */
#include "game/care/feeding_arm_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/element_at.h"
#include "engine/fx/texture.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/customization/acessory_item.h"

namespace game {

namespace {

// The characters whose arms the station can dress.
struct ArmLook {
  int character;
  bool female;
  int tone;  // skin texture index
};
// The tone indexes the texture lists and also the three-entry byTone arrays, the latter without a
// check, so it must stay within 0 to 2. Character 16 is female with tone 2 and gets
// FemaleSkinsTextures[2] and AsianFemaleShirts.
constexpr ArmLook kLooks[] = {{0, true, 0}, {14, true, 1}, {16, true, 2},
                              {1, false, 0}, {15, false, 1}, {17, false, 2}};

const ArmLook* LookOf(int character) {
  for (const ArmLook& look : kLooks)
    if (look.character == character) return &look;
  return nullptr;
}

}  // namespace

void FeedingArmManager::OnEnable() {
  if (!enableOnce) InitializeSkins();
}

void FeedingArmManager::InitializeSkins() {
  // Set first: re-activating the rig below enables this component again.
  enableOnce = true;
  currentActiveCharacterIndex = engine::PreferenceStore::Current().GetInt(keys::kCharacter);
  const ArmLook* look = LookOf(currentActiveCharacterIndex);
  if (look) is_Female = look->female;
  FemaleArmActivation(is_Female);
  if (!look) return;
  if (is_Female) {
    ChangeSkin(FemaleSkinMaterial, FemaleSkinsTextures, look->tone);
    const Shirts* byTone[] = {&WhiteFemaleShirts, &AfroFemaleShirts, &AsianFemaleShirts};
    DressShirts(FemaleShirts, *byTone[look->tone]);
  } else {
    ChangeSkin(MaleSkinMaterail, MaleSkinTextures, look->tone);
    const Shirts* byTone[] = {&WhiteMaleShirts, &AfroMaleShirts, &AsianMaleShirts};
    DressShirts(MaleShirts, *byTone[look->tone]);
  }
}

void FeedingArmManager::FemaleArmActivation(bool female) {
  engine::SetActive(FemaleArm, female);
  engine::SetActive(MaleArm, !female);
  if (!female && MaleArm) MaleArm->transform().SetAsFirstSibling();
  // The animator binds to the rig that is active now.
  gameObject().SetActive(false);
  if (_anim) {
    _anim->SetEnabled(false);
    _anim->SetEnabled(true);
  }
  gameObject().SetActive(true);
}

void FeedingArmManager::ChangeSkin(const engine::MaterialPtr& material, const Textures& textures, int tone) {
  const auto* texture = engine::ElementAt(textures, tone);
  // A missing material or a tone beyond the list leaves the skin as it is.
  if (!material || !texture) return;
  material->SetTexture("_MainTex", *texture);
  material->SetTexture("_MatCapMask", *texture);
}

// Pairs shirts and slots by index; with 3 shirts and 2 slots the third shirt is dropped.
void FeedingArmManager::DressShirts(const std::vector<engine::Ref<AcessoryItem>>& slots, const Shirts& shirts) {
  for (std::size_t i = 0; i < shirts.size(); ++i)
    if (AcessoryItem* slot = engine::ObjectAt(slots, static_cast<int>(i)))
      SetAccessoryItemCustomizationItem(*slot, shirts[i]);
}

void FeedingArmManager::SetAccessoryItemCustomizationItem(AcessoryItem& slot,
                                                          std::shared_ptr<CustomizationItem> item) {
  // Stored before Initialize runs, so that the slot is set up with the new item.
  slot.Item = std::move(item);
  slot.Initialize();
}

}  // namespace game
