// NavMeshSystem: the world system that bakes and holds the navigation mesh
// (Recast and Detour, hidden here). Installed with the world
// (InstallNavigation), it bakes at the end of the first frame and again at the
// end of every frame in which the set of loaded scenes changed (auto-bake, on
// by default); Bake() rebakes by hand. NavMesh and NavMeshAgent query it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_build_settings.h"

namespace engine {

class Scene;
class World;

class NavMeshSystem final : public WorldSystem {
 public:
  NavMeshSystem();
  ~NavMeshSystem() override;

  static NavMeshSystem& Current();

  NavMeshBuildSettings& Settings() { return settings_; }
  // Bakes the static geometry of every loaded scene; false (and no mesh) when
  // there is nothing walkable. Replaces the previous mesh.
  bool Bake();
  // Bakes only the colliders of `scene`.
  bool Bake(const Scene& scene);
  void Clear();
  bool HasMesh() const;
  // Counts bakes, so holders of positions can tell the mesh was replaced.
  int Generation() const { return generation_; }
  int PolygonCount() const;
  void SetAutoBake(bool on) { autoBake_ = on; }

  bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) const;
  // Nearest point of the mesh inside the box of `halfExtents` around `source`.
  bool Nearest(Vector3 source, Vector3 halfExtents, Vector3& onMesh) const;
  bool SamplePosition(Vector3 source, float maxDistance, NavMeshHit& hit) const;

  // Bakes again when the loaded scenes change, or when static solids came or
  // went since the last bake (a lock opened), at the end of that frame.
  void EndFrame() override;

  struct Mesh;  // opaque outside this folder

 private:
  bool BakeFiltered(const Scene* scene);
  std::string LoadedScenesSignature() const;

  NavMeshBuildSettings settings_;
  std::unique_ptr<Mesh> mesh_;
  int generation_ = 0;
  bool autoBake_ = true;
  bool signatureKnown_ = false;
  int staticChangesBaked_ = -1;  // the physics' count of static changes at the last bake
  std::string scenesSignature_;
};

// Call once when a world is set up, so the mesh follows scene loads from the
// first frame without anyone asking for it.
void InstallNavigation(World& world);

}  // namespace engine
