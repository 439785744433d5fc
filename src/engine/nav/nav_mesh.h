// NavMesh: path and position queries on the live world's navigation mesh
// (baked by NavMeshSystem). A path from or to a point off the mesh fails and
// leaves the given path untouched; an unreachable target gives a partial path
// that ends at the reachable point nearest to it.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshPath {
 public:
  const std::vector<Vector3>& Corners() const { return corners_; }
  NavMeshPathStatus Status() const { return status_; }
  // Length along the corners.
  float Length() const;
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

 private:
  friend class NavMeshSystem;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
  Vector3 position{0, 0, 0};
  float distance = 0;
  bool hit = false;
};

class NavMesh {
 public:
  // All areas: this mesh has one walkable area, so every mask but 0 sees it.
  static constexpr int AllAreas = -1;

  // True for a complete or partial path; false when either end is off the mesh
  // or there is no mesh (then `path` is unchanged).
  static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
  static bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) {
    return CalculatePath(source, target, AllAreas, path);
  }
  // The nearest point of the mesh within maxDistance of `source`.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance,
                             int areaMask = AllAreas);
};

}  // namespace engine
