// Path queries on a baked yard: around a wall, to an unreachable island, from
// off the mesh; and sampling positions.
#include "engine/physics/rigidbody.h"
#include "nav_scene.h"

namespace nav_test {
namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

// Path and nearest-point queries run here against meshes baked from small box scenes. The earlier
// tests build the yard with NavTest's helpers, bake it by hand and then check the status, corners
// and length that NavMesh returns. The queries name no mesh and take whatever was baked last, so
// layers and colliders have to be set up before the bake. The later tests get their ground from
// registered scenes and check that a bake works inside a scene builder or follows from loading a
// scene.
TEST_F(NavTest, PathGoesAroundTheWall) {
  BuildYard();
  ASSERT_TRUE(Nav().Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
  EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
  const auto& c = path.Corners();
  ASSERT_GE(c.size(), 3u);
  EXPECT_NEAR(c.front().x, -5, 0.2f);
  EXPECT_NEAR(c.back().x, 5, 0.2f);
  EXPECT_NEAR(c.back().z, -5, 0.2f);
  // The way round passes the wall's open end, kept an agent radius clear of it.
  bool pastTheEnd = false;
  for (const Vector3& p : c) pastTheEnd |= p.z > 6.3f && p.z < 8;
  EXPECT_TRUE(pastTheEnd);
  // Each side of the wall costs at least 11 m in z, from -5 to the wall's end at 6, so no way
  // round can be shorter than 22 m.
  EXPECT_GT(path.Length(), 2 * 11.0f);
  for (const Vector3& p : c) EXPECT_NEAR(p.y, 0, 0.3f);
}

TEST_F(NavTest, StraightPathWhenNothingIsInTheWay) {
  BuildYard();
  ASSERT_TRUE(Nav().Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
  EXPECT_EQ(path.Corners().size(), 2u);
  EXPECT_NEAR(path.Length(), 10, 0.3f);
}

TEST_F(NavTest, UnreachableIslandGivesAPartialPathToTheNearestPoint) {
  BuildYard();
  BuildIsland();
  ASSERT_TRUE(Nav().Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 0}, {40, 0, 0}, path));
  EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
  ASSERT_FALSE(path.Corners().empty());
  EXPECT_NEAR(path.Corners().back().x, 9.5f, 0.3f);  // the floor's east edge less the radius
}

TEST_F(NavTest, OffMeshEndsFailAndLeaveThePathAlone) {
  BuildYard();
  ASSERT_TRUE(Nav().Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
  // Plain auto makes a copy, so the comparison below still has the old corners if a failed query
  // were to change the path.
  auto before = path.Corners();
  EXPECT_FALSE(NavMesh::CalculatePath({-30, 0, 0}, {5, 0, 0}, path));
  // This end is above the floor in x and z but 20 m too high, so height counts when an end is
  // matched to the mesh.
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, {5, 20, 0}, path));
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, {NAN, 0, 0}, path));
  EXPECT_EQ(path.Corners(), before);
  EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavTest, NoMeshNoPath) {
  NavMeshPath path;
  // Without a collider in the world there is nothing to walk on, so the bake reports false, and a
  // path that was never filled reads as invalid.
  EXPECT_FALSE(Nav().Bake());
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
  EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavTest, SamplePositionFindsTheNearestWalkablePoint) {
  BuildYard();
  ASSERT_TRUE(Nav().Bake());
  engine::NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({-5, 1.5f, 3}, hit, 2));
  EXPECT_NEAR(hit.position.y, 0, 0.25f);
  EXPECT_NEAR(hit.position.x, -5, 1e-3);
  // The last argument is the search reach: 1.5 m above the floor was within 2 m, while 5 m is not.
  EXPECT_FALSE(NavMesh::SamplePosition({-5, 5, 3}, hit, 2));
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0, -2}, hit, 3));  // inside the wall
  // A point at x = 0 is equally far from both faces of the wall, so either side is accepted.
  EXPECT_NEAR(std::abs(hit.position.x), 1.15f, 0.25f);  // half the wall plus about a radius
}

TEST_F(NavTest, OnlyCollidersOnTheBakedLayersCount) {
  BuildYard();
  world.Find("Wall")->SetLayer(9);
  // The mask is read when baking, so it must leave out layer 9 before Bake runs. With the wall
  // ignored, the path becomes a straight line with two corners.
  Nav().Settings().layers = ~engine::LayerMask::Of(9);
  ASSERT_TRUE(Nav().Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
  EXPECT_EQ(path.Corners().size(), 2u);
}

TEST_F(NavTest, SceneBuilderCanBakeBeforeItsObjectsWake) {
  bool baked = false;
  world.Scenes().Register("Yard", [&](engine::Scene& scene) {
    auto& floor = scene.CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    auto& crate = scene.CreateGameObject("LooseCrate");
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<engine::Rigidbody>();
    // The bake runs while the builder is still adding objects, so it has to find colliders before
    // the scene has run a frame. The result is kept in a flag and checked after the load.
    baked = Nav().Bake();
  });
  world.Scenes().LoadScene("Yard");
  RunFrames(2);
  EXPECT_TRUE(baked);
  engine::NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
  EXPECT_EQ(path.Corners().size(), 2u);  // the loose crate is no obstacle
}

TEST_F(NavTest, LoadingAScenceBakesItsMesh) {
  world.Scenes().Register("Yard", [this](engine::Scene& scene) {
    auto& floor = scene.CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  });
  // Asking for the system here brings it into play before the scene loads; no call to Bake
  // follows, so the mesh must come from the load.
  Nav();
  RunFrames(1);
  EXPECT_FALSE(Nav().HasMesh());
  world.Scenes().LoadScene("Yard");
  RunFrames(1);
  EXPECT_TRUE(Nav().HasMesh());
}

// Installed with the world, the mesh follows a scene and the ground scene
// added after it without anyone baking or even asking for the system.
TEST_F(NavTest, AnInstalledSystemBakesTheGroundThatArrivesAdditively) {
  engine::InstallNavigation(world);
  world.Scenes().Register("Zoo", [](engine::Scene& scene) { scene.CreateGameObject("Keeper"); });
  world.Scenes().Register("Ground", [](engine::Scene& scene) {
    auto& floor = scene.CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  });
  world.Scenes().LoadScene("Zoo");
  RunFrames(2);
  // Zoo holds one object without a collider, so there is no ground to make a mesh from yet.
  EXPECT_FALSE(Nav().HasMesh());
  world.Scenes().LoadScene("Ground", engine::LoadSceneMode::Additive);
  RunFrames(1);
  EXPECT_TRUE(Nav().HasMesh());
}

}  // namespace
}  // namespace nav_test
