#include <gtest/gtest.h>

#include "engine/fx/line_renderer.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/shader.h"
#include "support/world_fixture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

class MaterialTest : public testing_support::WorldTest {};

// A shared material changes for every renderer that uses it; an own copy does not.
TEST_F(MaterialTest, SharedVersusOwnMaterial) {
  auto skin = Material::Create("Skin", {1, 0.8f, 0.6f, 1});
  auto* a = Create("A").AddComponent<MeshRenderer>();
  auto* b = Create("B").AddComponent<MeshRenderer>();
  a->SetSharedMaterial(skin);
  b->SetSharedMaterial(skin);
  skin->SetFloat("_Vanish", 0.5f);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Vanish"), 0.5f);

  a->OwnMaterial().SetFloat("_Vanish", 1);
  EXPECT_FLOAT_EQ(skin->GetFloat("_Vanish"), 0.5f);
  EXPECT_FLOAT_EQ(a->SharedMaterial()->GetFloat("_Vanish"), 1);
  EXPECT_EQ(a->SharedMaterial()->name, "Skin (Instance)");
  EXPECT_EQ(&a->OwnMaterial(), a->SharedMaterial().get());  // made once
}

// Property blocks override per renderer and leave the material alone.
TEST_F(MaterialTest, PropertyBlockOverrides) {
  auto mat = Material::Create("Animal");
  auto* r = Create("Lion").AddComponent<engine::SkinnedMeshRenderer>();
  r->SetSharedMaterial(mat);
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  block.SetFloat("_GrayscaleIntensity", 1);
  block.SetColor("_Albedo", {0.4f, 0.4f, 0.4f, 0.4f});
  r->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(r->PropertyBlock().GetFloat("_GrayscaleIntensity"), 1);
  EXPECT_FALSE(mat->HasProperty("_GrayscaleIntensity"));
  EXPECT_FLOAT_EQ(r->PropertyBlock().GetColor("_Albedo").a, 0.4f);
}

// A renderer draws with its block's value, else its material's, else the global one.
TEST_F(MaterialTest, ResolvedValuesPreferTheClosest) {
  auto mat = Material::Create("Keeper", {0.2f, 0.4f, 0.6f, 1});
  auto* r = Create("Body").AddComponent<MeshRenderer>();
  r->SetSharedMaterial(mat);
  engine::Shader::SetGlobalFloat("PlayerHeight", 3);
  EXPECT_FLOAT_EQ(r->ResolvedFloat("PlayerHeight"), 3);
  mat->SetFloat("_Vanish", 0.25f);
  EXPECT_FLOAT_EQ(r->ResolvedFloat("_Vanish"), 0.25f);
  engine::MaterialPropertyBlock block;
  block.SetFloat("_Vanish", 1);
  r->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(r->ResolvedFloat("_Vanish"), 1);
  EXPECT_FLOAT_EQ(r->ResolvedColor("_Color").b, 0.6f);
  EXPECT_FLOAT_EQ(r->ResolvedColor("_EmissionColor", {0, 0, 0, 0}).a, 0);
}

// Textures sit in named slots; a missing slot reads as none.
TEST_F(MaterialTest, TexturesBySlot) {
  auto mat = Material::Create("Rig");
  auto tex = engine::Texture::Create("Skin2");
  mat->SetTexture("_MainTex", tex);
  mat->SetTexture("_MatCapMask", tex);
  EXPECT_EQ(mat->mainTexture(), tex);
  EXPECT_EQ(mat->GetTexture("_MatCapMask"), tex);
  EXPECT_EQ(mat->GetTexture("_BumpMap"), nullptr);
}

// Global shader floats belong to the world: a fresh world starts at zero.
TEST_F(MaterialTest, GlobalFloatsPerWorld) {
  engine::Shader::SetGlobalFloat("PlayerHeight", 2.5f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(engine::Shader::PropertyToID("PlayerHeight")), 2.5f);
}
TEST_F(MaterialTest, GlobalFloatsStartClean) {
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("PlayerHeight"), 0);
}

// World bounds follow the transform's position, rotation and scale.
TEST_F(MaterialTest, MeshBoundsFollowTransform) {
  auto& go = Create("Crate");
  auto* r = go.AddComponent<MeshRenderer>();
  go.transform().SetPosition({10, 0, 0});
  go.transform().SetLocalScale({2, 4, 2});
  go.transform().SetEulerAngles({0, 0, 90});  // tall box lies on its side
  const engine::Bounds b = r->WorldBounds();
  EXPECT_NEAR(b.center.x, 10, 1e-5);
  EXPECT_NEAR(b.extents.x, 2, 1e-5);
  EXPECT_NEAR(b.extents.y, 1, 1e-5);
  r->mesh = engine::PrimitiveMesh::Plane;
  go.transform().SetEulerAngles({0, 0, 0});
  EXPECT_NEAR(r->WorldBounds().extents.x, 10, 1e-5);
  EXPECT_NEAR(r->WorldBounds().extents.y, 0, 1e-5);
}

// Line points outside the list are ignored; local points move with the object.
TEST_F(MaterialTest, LineRendererPoints) {
  auto& go = Create("PathLine");
  auto* line = go.AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 0, 5});
  line->SetPosition(7, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(7), engine::Vector3(0, 0, 0));
  line->useWorldSpace = false;
  go.transform().SetPosition({1, 0, 0});
  EXPECT_NEAR(line->WorldPositions()[1].x, 1, 1e-5);
  EXPECT_NEAR(line->WorldPositions()[1].z, 5, 1e-5);
}

}  // namespace
