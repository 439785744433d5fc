// Shapes made in code: well-formed triangles, outward normals, true bounds.
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/person_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

// Checks that the indices form whole triangles and point at existing vertices, and that normals
// have unit length. A failed ASSERT leaves only this helper, so the calling test goes on.
void ExpectWellFormed(const engine::ModelMesh& mesh) {
  ASSERT_FALSE(mesh.vertices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
  for (const engine::ModelVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-3f);
}

TEST(MeshBuilder, EveryShapeMakesValidTriangles) {
  const Vector2 triangle[] = {{0, 0}, {1, 0}, {0, 1}};
  const Vector2 profile[] = {{0, 0}, {1, 0.5f}, {0.5f, 1}, {0, 1.2f}};
  // The lathe and extrude entries hold references to the outlines above, so they may only be
  // called while this test runs.
  const std::pair<const char*, std::function<void(MeshBuilder&)>> shapes[] = {
      {"ellipsoid", [](MeshBuilder& b) { b.Ellipsoid({1, 2, 3}, {0.5f, 1, 2}, {}); }},
      {"limb", [](MeshBuilder& b) { b.Limb({0, 0, 0}, {0, -1, 0.3f}, 0.2f, 0.1f, {}); }},
      {"lathe", [&](MeshBuilder& b) { b.Lathe(profile, engine::Matrix4(1), {}); }},
      {"extrude", [&](MeshBuilder& b) { b.Extrude(triangle, 0.1f, engine::Matrix4(1), {}); }},
  };
  for (const auto& [name, make] : shapes) {
    // Adds the shape's name to any failure in the shared helper, which could not otherwise tell
    // which shape broke.
    SCOPED_TRACE(name);
    MeshBuilder b(name);
    make(b);
    ExpectWellFormed(*b.Build());
  }
}

// A normal points outward when it leans the same way as the line from the centre to its vertex.
// The small negative limit leaves room for rounding.
TEST(MeshBuilder, EllipsoidNormalsPointOutAndBoundsAreItsRadii) {
  MeshBuilder b("egg");
  const Vector3 centre(1, 2, 3), radii(0.5f, 1, 2);
  b.Ellipsoid(centre, radii, {});
  engine::ModelMeshPtr mesh = b.Build();
  for (const engine::ModelVertex& v : mesh->vertices)
    EXPECT_GT(glm::dot(v.normal, v.position - centre), -1e-4f);
  EXPECT_NEAR(glm::length(mesh->bounds.center - centre), 0, 1e-3f);
  // The sideways limits are looser than the one for height, which leaves room for flat facets
  // whose corners miss the widest point.
  EXPECT_NEAR(mesh->bounds.extents.x, radii.x, 0.02f);
  EXPECT_NEAR(mesh->bounds.extents.y, radii.y, 1e-3f);
  EXPECT_NEAR(mesh->bounds.extents.z, radii.z, 0.05f);
}

// The ends are rounded, so the limb reaches past its end points: 0 + 0.2 at the top and -1 - 0.1 =
// -1.1 at the bottom.
TEST(MeshBuilder, LimbReachesBothEndsPlusTheirRadii) {
  MeshBuilder b("leg");
  b.Limb({0, 0, 0}, {0, -1, 0}, 0.2f, 0.1f, {});
  engine::ModelMeshPtr mesh = b.Build();
  EXPECT_NEAR(mesh->bounds.Max().y, 0.2f, 1e-3f);
  EXPECT_NEAR(mesh->bounds.Min().y, -1.1f, 1e-3f);
}

// The samples run along z from 0 to 1.98 on a side-facing surface, far enough to cross several
// stripes. Only a rough share of each colour is asked for, so the stripe edges may shift without
// breaking the test.
TEST(Paint, StripesShowBothColoursAndTheBellyIsUnderneath) {
  engine::Paint zebra{{1, 1, 1, 1}, {0, 0, 0, 1}, engine::Pattern::Stripes, 5};
  int dark = 0, light = 0;
  for (int i = 0; i < 100; ++i) {
    engine::Color c = PaintAt(zebra, {0, 1, i * 0.02f}, {1, 0, 0});
    (c.r < 0.5f ? dark : light)++;
  }
  EXPECT_GT(dark, 10);
  EXPECT_GT(light, 10);
  engine::Paint lion{{0.8f, 0.6f, 0.3f, 1}};
  lion.belly = {1, 1, 1, 1};
  // The same point is asked for twice and only the normal differs: facing down gives the belly
  // colour, facing up the base colour.
  EXPECT_EQ(PaintAt(lion, {0, 0, 0}, {0, -1, 0}).r, 1);
  EXPECT_EQ(PaintAt(lion, {0, 0, 0}, {0, 1, 0}).r, 0.8f);
}

}  // namespace

namespace {

// Every wardrobe garment is a well-formed mesh that sits on the body it fits.
TEST(Wearables, EveryGarmentIsWellFormedAndOnTheBody) {
  using engine::Wearable;
  // The garments are listed by hand, so a new one is tested only once it is added here.
  for (Wearable w : {Wearable::Top, Wearable::Hoodie, Wearable::Trousers, Wearable::Shorts, Wearable::Sneakers,
                     Wearable::Boots, Wearable::HairShort, Wearable::HairBun, Wearable::HairSpiky, Wearable::SunHat,
                     Wearable::Cap, Wearable::Glasses, Wearable::Watch}) {
    SCOPED_TRACE(static_cast<int>(w));
    engine::ModelMeshPtr mesh = engine::BuildWearable(w, {0.5f, 0.2f, 0.1f, 1});
    ExpectWellFormed(*mesh);
    // The limits are those of a standing body, from the ground, with 1 cm to spare, up to 2.1,
    // which leaves room for hair and hats.
    EXPECT_GE(mesh->bounds.Min().y, -0.01f);
    EXPECT_LE(mesh->bounds.Max().y, 2.1f);
    // Only the first vertex is looked at, so parts of a garment may have other colours as long as
    // it starts with the given one.
    EXPECT_EQ(mesh->vertices.front().color.r, 0.5f) << "in the item's colour";
  }
}

}  // namespace
