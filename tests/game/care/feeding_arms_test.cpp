// The station's arms are dressed once for the chosen character: rig, skin tone
// and shirts; the simple arm skin follows the keeper's sex.
#include <gtest/gtest.h>

#include "care_fixture.h"
#include "engine/anim/animator.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/texture.h"
#include "game/care/arm_material_assign.h"
#include "game/care/feeding_arm_manager.h"
#include "game/customization/acessory_item.h"
#include "game/customization/customization_item.h"

namespace {

// Checks that activating the arm components dresses them from the stored character or sex. The
// objects are built inactive and their fields filled first, because the choice is made on
// activation; a test therefore stores its character before switching the object on. Materials
// begin without a texture, so an empty texture name means that nothing was assigned.
class FeedingArmsTest : public testing_support::CareTest {
 protected:
  void Build() {
    engine::World::BuildScope scope(world);
    engine::GameObject& rig = Create("Arms");
    rig.SetActive(false);
    arms = rig.AddComponent<game::FeedingArmManager>();
    arms->_anim = rig.AddComponent<engine::Animator>();
    arms->FemaleArm = &Create("FemaleArm", &rig.transform());
    arms->MaleArm = &Create("MaleArm", &rig.transform());
    arms->FemaleSkinMaterial = engine::Material::Create("FemaleSkin", {1, 1, 1, 1});
    arms->MaleSkinMaterail = engine::Material::Create("MaleSkin", {1, 1, 1, 1});
    // The order White, Afro, Asian fixes the index of each tone in both texture lists, so it must
    // stay the same for female and male.
    for (const char* tone : {"White", "Afro", "Asian"}) {
      arms->FemaleSkinsTextures.push_back(engine::Texture::Create(std::string("Female") + tone));
      arms->MaleSkinTextures.push_back(engine::Texture::Create(std::string("Male") + tone));
    }
    arms->FemaleShirts = {Create("FemaleShirt").AddComponent<game::AcessoryItem>()};
    arms->MaleShirts = {Create("MaleShirt").AddComponent<game::AcessoryItem>()};
    // Each tone list holds one item and the items share the same id, so only the name tells which
    // list a shirt came from.
    arms->WhiteFemaleShirts = {Shirt("WhiteFemale")};
    arms->AfroFemaleShirts = {Shirt("AfroFemale")};
    arms->AsianFemaleShirts = {Shirt("AsianFemale")};
    arms->WhiteMaleShirts = {Shirt("WhiteMale")};
    arms->AfroMaleShirts = {Shirt("AfroMale")};
    arms->AsianMaleShirts = {Shirt("AsianMale")};
  }
  static std::shared_ptr<game::CustomizationItem> Shirt(const std::string& name) {
    auto item = std::make_shared<game::CustomizationItem>();
    item->ItemName = name;
    item->ItemID = 1;
    return item;
  }
  // Gives an empty string when no texture is set, which lets a test check for an untouched
  // material without a null check.
  std::string Texture(const engine::MaterialPtr& material) const {
    auto texture = material->GetTexture("_MainTex");
    return texture ? texture->name : "";
  }

  game::FeedingArmManager* arms = nullptr;
};

TEST_F(FeedingArmsTest, AnAfroFemaleCharacterGetsTheFemaleRigSkinAndShirts) {
  // Character 14 is expected to select the female rig and the Afro tone, which is index 1 of the
  // texture list.
  prefs.SetInt("Character", 14);
  Build();
  arms->gameObject().SetActive(true);
  EXPECT_TRUE(arms->FemaleArm->ActiveSelf());
  EXPECT_FALSE(arms->MaleArm->ActiveSelf());
  EXPECT_EQ(Texture(arms->FemaleSkinMaterial), "FemaleAfro");
  // The mask slot takes the same texture as the main slot, so both have to be set when the skin
  // changes.
  EXPECT_EQ(arms->FemaleSkinMaterial->GetTexture("_MatCapMask")->name, "FemaleAfro");
  EXPECT_EQ(arms->FemaleShirts[0]->Item->ItemName, "AfroFemale");
  EXPECT_TRUE(arms->gameObject().ActiveSelf());
}

TEST_F(FeedingArmsTest, AnUnknownCharacterShowsTheMaleRigAndChangesNothing) {
  prefs.SetInt("Character", 3);
  Build();
  arms->gameObject().SetActive(true);
  EXPECT_TRUE(arms->MaleArm->ActiveSelf());
  // The female arm was created first, so the male arm began as the second child. Index 0 shows
  // that the order changed on activation.
  EXPECT_EQ(arms->MaleArm->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(Texture(arms->MaleSkinMaterail), "");
  EXPECT_EQ(arms->MaleShirts[0]->Item, nullptr);
}

TEST_F(FeedingArmsTest, ReEnablingDoesNotReadTheCharacterAgain) {
  prefs.SetInt("Character", 16);
  Build();
  arms->gameObject().SetActive(true);
  // The stored character changes while the rig is active, and then the rig is switched off and on.
  // The result must still be that of 16, because the choice is made once.
  prefs.SetInt("Character", 1);
  arms->gameObject().SetActive(false);
  arms->gameObject().SetActive(true);
  EXPECT_TRUE(arms->IsFemale());
  EXPECT_TRUE(arms->FemaleArm->ActiveSelf());
  EXPECT_EQ(Texture(arms->FemaleSkinMaterial), "FemaleAsian");
}

TEST_F(FeedingArmsTest, TheSimpleArmSkinFollowsTheKeepersSex) {
  struct Case {
    int human;
    const char* material;
  };
  // The values 1 and 0 choose a material, while 5 matches neither and has to leave the arms as
  // they were.
  for (Case c : {Case{1, "Male"}, Case{0, "Female"}, Case{5, "Before"}}) {
    prefs.SetInt("CurrentHuman", c.human);
    engine::GameObject& object = Create("SimpleArms");
    // Inactive until the materials and both arms are set, because the component picks the material
    // when it is enabled.
    object.SetActive(false);
    auto* skin = object.AddComponent<game::ArmMaterialAssign>();
    skin->MaleArmMaterial = engine::Material::Create("Male", {1, 1, 1, 1});
    skin->FemaleArmMaterial = engine::Material::Create("Female", {1, 1, 1, 1});
    skin->RightArm = Create("Right").AddComponent<engine::MeshRenderer>();
    skin->LeftArm = Create("Left").AddComponent<engine::MeshRenderer>();
    // Both arms get a material with a name of its own, so an arm that was left alone can be told
    // from one that was assigned.
    for (auto* arm : {&skin->RightArm, &skin->LeftArm})
      (*arm)->SetSharedMaterial(engine::Material::Create("Before", {1, 1, 1, 1}));
    object.SetActive(true);
    EXPECT_EQ(skin->RightArm->SharedMaterial()->name, c.material);
    EXPECT_EQ(skin->LeftArm->SharedMaterial()->name, c.material);
  }
}

}  // namespace
