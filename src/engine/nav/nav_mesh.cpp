/*
 * Forwards static path and position queries to the current world's NavMeshSystem. An area mask of
 * 0 matches nothing and fails before the system is asked; other masks are not told apart.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/nav_mesh_system.h"

namespace engine {

float NavMeshPath::Length() const {
  float total = 0;
  // With fewer than two corners the length is 0.
  for (std::size_t i = 1; i < corners_.size(); ++i) total += Distance(corners_[i - 1], corners_[i]);
  return total;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
  if (areaMask == 0) return false;
  return NavMeshSystem::Current().CalculatePath(source, target, path);
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
  if (areaMask == 0) return false;
  return NavMeshSystem::Current().SamplePosition(source, maxDistance, hit);
}

}  // namespace engine
