// The path line on a real navigation mesh: around a wall with corners raised
// by pathOffset, a failing query keeping the last line, markers showing and
// hiding it, the manual target taking precedence and the width toggle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"
#include "game/player/path_manager.h"
#include "game/player/path_target.h"
#include "support/world_fixture.h"

namespace {

using engine::Vector3;
using game::PathManager;

// A floor cut by a wall, with the player and the goal on opposite sides. Both objects are made
// when the fixture is constructed, the path manager only in SetUp, once the mesh exists.
class PathManagerTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& player = Create("Player");
  engine::GameObject& goal = Create("Goal");
  PathManager* paths = nullptr;

  void SetUp() override {
    Box({0, -0.5f, 0}, {20, 1, 20});   // floor, top at y = 0
    // The wall spans x = -6 to 6 on a floor that reaches from -10 to 10, leaving a 4 m gap at
    // either end for the path.
    Box({0, 1, 0}, {12, 2, 0.5f});     // wall across the middle
    // Baking has to come after both boxes, because a collider added later would not be in the
    // mesh.
    ASSERT_TRUE(world.System<engine::NavMeshSystem>().Bake());
    player.transform().SetPosition({0, 0, -5});
    goal.transform().SetPosition({0, 0, 5});
    {
      engine::World::BuildScope scope(world);
      paths = Create("PathManager").AddComponent<PathManager>();
      paths->m_PlayerNode = &player.transform();
      paths->pathOffset = 0.3f;
      paths->pathWidth = 1;
      paths->pathMaterial = engine::Material::Create("Path");
    }
  }
  void Box(Vector3 center, Vector3 size) {
    engine::GameObject& box = Create("Box");
    box.transform().SetPosition(center);
    box.AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  bool LineShown() const { return paths->m_PathLine->gameObject().ActiveSelf(); }
  // Refers to the line's live points. A test that compares them across frames has to take a copy
  // first.
  const std::vector<Vector3>& Line() const { return paths->m_PathLine->Positions(); }
};

TEST_F(PathManagerTest, LineGoesAroundTheWallRaisedByTheOffset) {
  paths->ManuallyAssignTarget(&goal);
  RunFrames(2);
  ASSERT_GE(Line().size(), 3u) << "a straight line would cross the wall";
  EXPECT_EQ(Line(), paths->corners);
  EXPECT_NEAR(Line().front().z, -5, 0.3f);
  EXPECT_NEAR(Line().back().z, 5, 0.3f);
  for (const Vector3& c : Line()) EXPECT_NEAR(c.y, 0.3f, 0.15f) << "floor height + pathOffset";
  for (std::size_t i = 1; i < Line().size(); ++i) {
    Vector3 a = Line()[i - 1], b = Line()[i];
    // Only segments that change sides of z = 0 are checked. Skipping the rest also keeps the
    // division below from being by zero, as the two z values must differ.
    if ((a.z < 0) == (b.z < 0)) continue;
    // The x where the segment meets z = 0. From (4, -4) to (8, 4) in x and z that is 4 + 4 * 4 / 8
    // = 6, just at the wall's end.
    float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    EXPECT_GE(std::fabs(x), 6.0f) << "crosses the wall's line beyond its end";
  }
  EXPECT_FLOAT_EQ(paths->m_PathLine->startWidth, 1);
  EXPECT_TRUE(LineShown());
  EXPECT_EQ(paths->m_PathLine->gameObject().Name(), "PathLine");
  EXPECT_EQ(paths->m_PathLine->alignment, engine::LineAlignment::TransformZ);
  EXPECT_FALSE(paths->m_PathLine->castShadows);
}

TEST_F(PathManagerTest, FailingQueryKeepsTheSameLineAtTheSameHeight) {
  paths->ManuallyAssignTarget(&goal);
  RunFrames(2);
  std::vector<Vector3> before = Line();
  // The floor ends at 10, so a start at 100 has no mesh under it and the query fails.
  player.transform().SetPosition({100, 0, 100});  // off the mesh
  RunFrames(5);
  EXPECT_EQ(Line(), before);
}

TEST_F(PathManagerTest, MarkersShowAndHideTheLine) {
  RunFrames(2);
  EXPECT_FALSE(LineShown()) << "no marker, no manual target";
  engine::GameObject& a = Create("MarkerA");
  a.transform().SetPosition({5, 0, 5});
  a.AddComponent<game::PathTarget>();
  engine::GameObject& b = Create("MarkerB");
  b.transform().SetPosition({-5, 0, 5});
  b.AddComponent<game::PathTarget>();
  RunFrames(1);
  EXPECT_TRUE(LineShown());
  EXPECT_NEAR(Line().back().x, 5, 0.3f) << "the first marker found";
  // Changing markers takes two frames: the first finds the old one gone and hides the line, the
  // second picks up MarkerB.
  a.SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(LineShown()) << "hidden for one frame";
  RunFrames(1);
  EXPECT_TRUE(LineShown());
  EXPECT_NEAR(Line().back().x, -5, 0.3f);
}

TEST_F(PathManagerTest, ManualTargetWinsOverMarkersUntilCleared) {
  // Marker and goal share z = 5 and differ in x, 5 against 0, so the x of the line's end tells
  // which target was used.
  engine::GameObject& marker = Create("Marker");
  marker.transform().SetPosition({5, 0, 5});
  marker.AddComponent<game::PathTarget>();
  paths->ManuallyAssignTarget(&goal);
  RunFrames(2);
  EXPECT_NEAR(Line().back().x, 0, 0.3f);
  paths->ManualTarget = nullptr;
  RunFrames(2);
  EXPECT_NEAR(Line().back().x, 5, 0.3f);
}

TEST_F(PathManagerTest, WidthToggleAndNoPlayerNode) {
  paths->ManuallyAssignTarget(&goal);
  // Turning the path off this way sets the width to 0 and leaves the line's object active, unlike
  // the hiding that follows a lost marker.
  paths->ShowPathToggle(false);
  RunFrames(2);
  EXPECT_TRUE(LineShown());
  EXPECT_FLOAT_EQ(paths->m_PathLine->startWidth, 0);
  EXPECT_FLOAT_EQ(paths->m_PathLine->endWidth, 0);
  paths->ChangeTarget(nullptr);
  // Cleared by hand to see whether a later frame sets it again. The goal is still the manual
  // target, so it stays false because the start is gone and not for want of a target.
  paths->show = false;
  RunFrames(2);
  EXPECT_FALSE(paths->show) << "nothing computed without a start";
}

}  // namespace
