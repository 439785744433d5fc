// The primitive meshes the window draws match the sizes the renderers report
// (so what is drawn is what bounds and culling assume), with outward normals
// and counter-clockwise triangles seen from outside.
#include "app/window/primitive_meshes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"

namespace app {
namespace {

using engine::PrimitiveMesh;
using engine::Vector3;

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveMesh> {};

TEST_P(PrimitiveMeshTest, FillsExactlyTheRenderersLocalBounds) {
  engine::World world;
  auto* renderer = world.CreateGameObject("Shape").AddComponent<engine::MeshRenderer>();
  renderer->mesh = GetParam();
  engine::Bounds expected = renderer->LocalBounds();
  std::vector<MeshVertex> mesh = BuildPrimitiveMesh(GetParam());
  ASSERT_FALSE(mesh.empty());
  ASSERT_EQ(mesh.size() % 3, 0u);
  Vector3 lo = mesh[0].position, hi = mesh[0].position;
  for (const MeshVertex& v : mesh) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(lo[axis], expected.Min()[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(hi[axis], expected.Max()[axis], 1e-4f) << "axis " << axis;
  }
}

TEST_P(PrimitiveMeshTest, NormalsAreUnitAndTrianglesFaceOutward) {
  std::vector<MeshVertex> mesh = BuildPrimitiveMesh(GetParam());
  for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const MeshVertex &a = mesh[i], &b = mesh[i + 1], &c = mesh[i + 2];
    Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-7f) continue;  // a sliver at a pole
    for (const MeshVertex* v : {&a, &b, &c}) {
      ASSERT_NEAR(glm::length(v->normal), 1.0f, 1e-4f) << "triangle " << i / 3;
      ASSERT_GT(glm::dot(face, v->normal), 0) << "triangle " << i / 3 << " winds inward";
    }
    // Closed shapes: every normal points away from the middle.
    if (GetParam() != PrimitiveMesh::Plane && GetParam() != PrimitiveMesh::Quad) {
      ASSERT_GT(glm::dot(a.normal, a.position), 0) << "triangle " << i / 3;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveMesh::Box, PrimitiveMesh::Sphere,
                                           PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder,
                                           PrimitiveMesh::Plane, PrimitiveMesh::Quad));

}  // namespace
}  // namespace app
