/*
 * On each enable, reads the stored keeper index and gives both arms one material: 1 takes
 * MaleArmMaterial, 0 takes FemaleArmMaterial, and another value leaves them unchanged.
 */
#include "game/care/arm_material_assign.h"

#include "engine/fx/renderer.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"

namespace game {

void ArmMaterialAssign::OnEnable() {
  ActiveHumanIndex = engine::PreferenceStore::Current().GetInt(keys::kCurrentHuman);
  engine::MaterialPtr skin;
  if (ActiveHumanIndex == 1) skin = MaleArmMaterial;
  else if (ActiveHumanIndex == 0) skin = FemaleArmMaterial;
  else return;
  for (auto* arm : {&RightArm, &LeftArm})
    if (*arm) (*arm)->SetSharedMaterial(skin);
}

}  // namespace game
