// The baked mesh behind NavMeshSystem: a Detour mesh and its query object.
// Private to this folder; BuildNavMesh runs the Recast pipeline.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <string>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_system.h"

namespace engine {

struct NavMeshSystem::Mesh {
  dtNavMesh* nav = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  int polygons = 0;

  Mesh() = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(nav);
  }
};

// Fills `mesh`; false with a reason when the geometry gives no walkable area.
bool BuildNavMesh(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                  NavMeshSystem::Mesh& mesh, std::string& error);

}  // namespace engine
