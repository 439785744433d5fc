// DIRECTIONS leads the path line to the chapter's enclosure through the
// enclosure's interactive HUD, as the HUD's own marker button would.
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "game/player/path_manager.h"
#include "game/zoo/interactive_hud.h"
#include "game/zoo/objectives_manager.h"
#include "support/world_fixture.h"

namespace {

using engine::Vector3;

class DirectionsButtonTest : public testing_support::WorldTest {
 protected:
  // Both objects exist before SetUp runs, because member initialisers come first. SetUp only
  // places them and adds the components.
  engine::GameObject& player = Create("Player");
  engine::GameObject& enclosure = Create("LionPurchasePoint");
  game::PathManager* paths = nullptr;
  game::InteractiveHUD* hud = nullptr;

  void SetUp() override {
    auto& floor = Create("Floor");
    // The box is 1 high with its centre at -0.5, so its top lies at height 0, where the player and
    // the enclosure stand. It reaches 20 to each side, which covers both.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    // The bake needs the floor's collider, so it comes after it. Without a mesh there would be no
    // path to draw, so a failed bake ends the setup.
    ASSERT_TRUE(world.System<engine::NavMeshSystem>().Bake());
    player.transform().SetPosition({0, 0, -10});
    enclosure.transform().SetPosition({-12, 0, 12});
    // Opened after the bake, so the path manager wakes with its player node and material set.
    engine::World::BuildScope scope(world);
    paths = Create("PathManager").AddComponent<game::PathManager>();
    paths->m_PlayerNode = &player.transform();
    paths->pathMaterial = engine::Material::Create("Path");
    hud = enclosure.AddComponent<game::InteractiveHUD>();
  }
  bool LineShown() const { return paths->m_PathLine->gameObject().ActiveSelf(); }
  // back() needs at least one point, so tests check the size of the line before they call this.
  Vector3 LineEnd() const { return paths->m_PathLine->Positions().back(); }
};

TEST_F(DirectionsButtonTest, DirectionsLeadsThePathLineToTheEnclosure) {
  game::ObjectivesManager* objectives;
  engine::Button* directions;
  {
    engine::World::BuildScope scope(world);
    objectives = Create("Chapter0").AddComponent<game::ObjectivesManager>();
    directions = Create("DirectionsButton").AddComponent<engine::Button>();
    objectives->DirectionsButton = directions;
    objectives->EnclosureInteractiveHUD = hud;
  }
  RunFrames(2);
  EXPECT_FALSE(LineShown()) << "no target yet";
  // No frame runs between this call and the click, so the two together are what gives the line its
  // target.
  objectives->DirectionsButtonFunctionality();
  ASSERT_TRUE(directions->Click());
  RunFrames(2);
  EXPECT_TRUE(LineShown());
  // The target is the object that carries the interactive HUD. The objectives manager was given
  // only the HUD, so the enclosure was found through it.
  EXPECT_EQ(paths->ManualTarget.Get(), &enclosure);
  ASSERT_GE(paths->m_PathLine->Positions().size(), 2u);
  // The enclosure is at (-12, 12) on the floor. Half a unit of tolerance is left because a path
  // over the mesh need not end exactly on the target.
  EXPECT_NEAR(LineEnd().x, -12, 0.5f);
  EXPECT_NEAR(LineEnd().z, 12, 0.5f);
}

}  // namespace
