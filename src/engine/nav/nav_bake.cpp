// The Recast pipeline: triangles -> voxels -> walkable regions -> polygons ->
// one Detour tile covering the whole world.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_data.h"

namespace engine {

namespace {
// Recast objects come from its own rcAlloc calls and must go back through the matching rcFree
// call. One overload per type lets a single deleter serve them all, so each early return in
// BuildNavMesh releases what was built so far.
struct FreeRecast {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

// The query filter accepts a polygon only if it shares a flag bit with the filter, so this bit
// must be set both on the polygons and in the filter.
constexpr unsigned short kWalkableFlag = 1;
// Size of the search's node pool. A search that runs out of nodes ends with a partial path.
constexpr int kMaxQueryNodes = 4096;

// Turns metres into whole voxels, rounding against the agent: height and radius go up, climb goes
// down. With the defaults a radius of 0.5 over 0.3 cells is 1.67, so 2 cells or 0.6 m are kept
// clear. The geometry must not be empty, since the bounds come from its vertices.
rcConfig ConfigFor(const NavGeometry& g, const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Square metres become a count of cells: 2.0 / (0.3 * 0.3) is 22.2, so 22 cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = 400;
  // Detour's own limit on vertices per polygon is also 6; a higher value makes dtCreateNavMeshData
  // fail.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  int nverts = static_cast<int>(g.vertices.size() / 3);
  rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  // The bounds hug the vertices, so this leaves one agent height of room over the topmost surface.
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool Fail(std::string& error, const char* why) {
  error = why;
  return false;
}
}  // namespace

// Each stage consumes the result of the one before, so the order is fixed. On failure `error`
// holds the reason and `mesh` may be half filled; its destructor frees whatever it got, so the
// caller should just drop it.
bool BuildNavMesh(const NavGeometry& g, const NavMeshBuildSettings& s, NavMeshSystem::Mesh& mesh,
                  std::string& error) {
  if (g.Empty()) return Fail(error, "no static geometry");
  rcConfig cfg = ConfigFor(g, s);
  rcContext ctx(false);
  int nverts = static_cast<int>(g.vertices.size() / 3);
  int ntris = static_cast<int>(g.triangles.size() / 3);

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch))
    return Fail(error, "out of memory for the voxel grid");
  // Zero means not walkable. The marking call only sets the triangles that are flat enough and
  // leaves the others as they are, so the array has to start at zero.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nverts,
                          g.triangles.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.triangles.data(), areas.data(),
                            ntris, *solid, cfg.walkableClimb))
    return Fail(error, "rasterising failed");
  // This one makes low obstacles walkable when they are within a climb of walkable ground, such as
  // kerbs and stairs. It runs before the ledge filter, which takes walkability away at drops and
  // would otherwise be partly undone.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "compacting failed");
  // The compact field holds all that later stages need, so the voxel grid's memory is released
  // early.
  solid.reset();
  // Shrinks the walkable area by the agent's radius, which lets path queries treat the agent as a
  // point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "erosion failed");
  // The regions are grown from the distance field, so it must be built first.
  if (!rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(error, "region building failed");

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Fail(error, "contour building failed");
  RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
    return Fail(error, "polygon building failed");
  // Polygon building can succeed with no polygons at all, for example when each surface is too
  // steep or too small.
  if (poly->npolys == 0) return Fail(error, "nothing walkable");
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail))
    return Fail(error, "detail mesh building failed");
  // Recast leaves the flags at zero, and with zero the query filter would reject every polygon.
  for (int i = 0; i < poly->npolys; ++i)
    poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  // The params only borrow the arrays of `poly` and `detail`, which must live until
  // dtCreateNavMeshData has copied them into `data`.
  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in world units, not in the voxel counts held by `cfg`.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size))
    return Fail(error, "the mesh is too large for one tile");
  mesh.nav = dtAllocNavMesh();
  // The flag hands `data` to the nav mesh once init succeeds. After a failure nobody else owns it,
  // so it is freed here.
  if (!mesh.nav || dtStatusFailed(mesh.nav->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail(error, "the mesh could not be loaded");
  }
  mesh.query = dtAllocNavMeshQuery();
  if (!mesh.query || dtStatusFailed(mesh.query->init(mesh.nav, kMaxQueryNodes)))
    return Fail(error, "the query could not be set up");
  mesh.filter.setIncludeFlags(kWalkableFlag);
  mesh.polygons = poly->npolys;
  return true;
}

}  // namespace engine
