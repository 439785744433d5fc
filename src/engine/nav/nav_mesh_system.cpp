/*
 * Bakes the navigation mesh, keeps it up to date and answers nearest-point and path queries on it.
 * A bake collects the geometry, builds a new mesh and stores it only if that succeeded; without a
 * mesh the queries return false. EndFrame rebakes when the set of loaded scenes or the static
 * colliders change. Each bake or clear raises the generation, which tells agents to find their
 * place again.
 */
#include "engine/nav/nav_mesh_system.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Upper bounds for one query: the polygons a path may cross and the corners it may have. They size
// the buffers in CalculatePath.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Constructor and destructor are defined here because destroying the owned Mesh needs its full
// definition from nav_mesh_data.h.
NavMeshSystem::NavMeshSystem() = default;
NavMeshSystem::~NavMeshSystem() = default;

NavMeshSystem& NavMeshSystem::Current() { return World::Get().System<NavMeshSystem>(); }

void InstallNavigation(World& world) { world.System<NavMeshSystem>(); }

bool NavMeshSystem::Bake() { return BakeFiltered(nullptr); }
bool NavMeshSystem::Bake(const Scene& scene) { return BakeFiltered(&scene); }

bool NavMeshSystem::BakeFiltered(const Scene* scene) {
  auto started = std::chrono::steady_clock::now();
  World& world = World::Get();
  // The scenes and the static change count are recorded before anything can fail. Otherwise
  // EndFrame would repeat a failing bake every frame.
  scenesSignature_ = LoadedScenesSignature();
  signatureKnown_ = true;
  staticChangesBaked_ = world.System<PhysicsWorld>().StaticChanges();
  ++generation_;
  // The old mesh goes first, so after a failed bake there is none, rather than one that no longer
  // fits the world.
  mesh_.reset();
  NavGeometry geometry = NavGeometry::Collect(world, scene, settings_.layers);
  if (geometry.Empty()) return false;
  auto mesh = std::make_unique<Mesh>();
  std::string error;
  if (!BuildNavMesh(geometry, settings_, *mesh, error)) {
    Log::Warning("navigation mesh not baked from " + std::to_string(geometry.colliderCount) +
                 " colliders: " + error);
    return false;
  }
  mesh_ = std::move(mesh);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Log::Info("navigation mesh baked: " + std::to_string(mesh_->polygons) + " polygons from " +
            std::to_string(geometry.colliderCount) + " colliders in " +
            std::to_string(static_cast<int>(ms)) + " ms");
  return true;
}

void NavMeshSystem::Clear() {
  mesh_.reset();
  ++generation_;
}

bool NavMeshSystem::HasMesh() const { return mesh_ != nullptr; }
int NavMeshSystem::PolygonCount() const { return mesh_ ? mesh_->polygons : 0; }

// Joins name and address of each scene, so two scenes of the same name still differ. Empty when
// there is no world.
std::string NavMeshSystem::LoadedScenesSignature() const {
  std::string sig;
  World* world = World::Current();
  if (!world) return sig;
  for (const auto& scene : world->Scenes().LoadedScenes())
    sig += scene->Name() + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(scene.get())) + ";";
  return sig;
}

void NavMeshSystem::EndFrame() {
  if (!autoBake_) return;
  std::string sig = LoadedScenesSignature();
  if (signatureKnown_ && sig == scenesSignature_) {
    // Static changes only refresh an existing mesh. After an empty or failed bake, the next
    // automatic try waits for the loaded scenes to change.
    if (mesh_ && World::Get().System<PhysicsWorld>().StaticChanges() != staticChangesBaked_) Bake();
    return;
  }
  bool first = !signatureKnown_;
  if (first && mesh_) {
    scenesSignature_ = sig;
    signatureKnown_ = true;
    return;
  }
  Bake();
}

// `onMesh` is written only on success.
bool NavMeshSystem::Nearest(Vector3 source, Vector3 halfExtents, Vector3& onMesh) const {
  if (!mesh_ || !Finite(source)) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  dtStatus status = mesh_->query->findNearestPoly(&source.x, &halfExtents.x, &mesh_->filter, &ref, nearest);
  // Detour reports success even when the box holds no polygon; a zero reference is the sign of
  // that.
  if (dtStatusFailed(status) || ref == 0) return false;
  onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
  return true;
}

bool NavMeshSystem::SamplePosition(Vector3 source, float maxDistance, NavMeshHit& hit) const {
  // Written as a negation so that NaN is refused too.
  if (!(maxDistance > 0) || !std::isfinite(maxDistance)) return false;
  Vector3 found;
  if (!Nearest(source, Vector3(maxDistance), found)) return false;
  float d = Distance(source, found);
  // The search covers a box, whose corners lie beyond the radius: with maxDistance 2 a point 1.5
  // away on both x and z is inside the box but 2.12 away.
  if (d > maxDistance) return false;
  hit = NavMeshHit{found, d, true};
  return true;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls it tight into
// corners. `path` is touched only after all steps have succeeded, so callers keep their old one on
// failure.
bool NavMeshSystem::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const {
  if (!mesh_) return false;
  if (!Finite(source) || !Finite(target)) {
    Log::Error("NavMesh.CalculatePath: a path end is not finite");
    return false;
  }
  const dtNavMeshQuery& q = *mesh_->query;
  const float* ext = &settings_.queryExtents.x;
  dtPolyRef startRef = 0, endRef = 0;
  float startPt[3], endPt[3];
  if (dtStatusFailed(q.findNearestPoly(&source.x, ext, &mesh_->filter, &startRef, startPt)) ||
      !startRef)
    return false;
  if (dtStatusFailed(q.findNearestPoly(&target.x, ext, &mesh_->filter, &endRef, endPt)) || !endRef)
    return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int npolys = 0;
  dtStatus status = q.findPath(startRef, endRef, startPt, endPt, &mesh_->filter, polys.data(),
                               &npolys, kMaxPathPolys);
  if (dtStatusFailed(status) || npolys == 0) return false;
  // For an unreachable target findPath still succeeds, but its chain ends at another polygon than
  // the target's.
  bool partial = polys[static_cast<std::size_t>(npolys - 1)] != endRef;
  float goal[3] = {endPt[0], endPt[1], endPt[2]};
  // Moves the goal onto the last polygon reached, so the corners end there.
  if (partial) q.closestPointOnPoly(polys[static_cast<std::size_t>(npolys - 1)], endPt, goal, nullptr);
  std::vector<float> straight(kMaxCorners * 3);
  int ncorners = 0;
  // The corners include both the start point and the goal.
  q.findStraightPath(startPt, goal, polys.data(), npolys, straight.data(), nullptr, nullptr,
                     &ncorners, kMaxCorners);
  if (ncorners == 0) return false;
  path.corners_.clear();
  for (int i = 0; i < ncorners; ++i)
    path.corners_.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace engine
