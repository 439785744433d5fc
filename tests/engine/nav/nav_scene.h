// A small walkable world for the navigation tests: a 20 m floor with a wall
// across its middle (open at both ends... or not), and an island far away.
#pragma once

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_system.h"
#include "engine/physics/box_collider.h"
#include "support/world_fixture.h"

namespace nav_test {

class NavTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& Box(std::string name, engine::Vector3 center, engine::Vector3 size) {
    auto& go = Create(std::move(name));
    go.transform().SetPosition(center);
    go.AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }
  // Floor 20 x 20 with its top at y = 0; a wall along x = 0 from z = -10 to
  // z = 6, so the way from west to east goes round its north end.
  void BuildYard() {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1.5f, -2}, {1, 4, 16});
  }
  void BuildIsland() { Box("Island", {40, -0.5f, 0}, {6, 1, 6}); }
  engine::NavMeshSystem& Nav() { return world.System<engine::NavMeshSystem>(); }
};

}  // namespace nav_test
