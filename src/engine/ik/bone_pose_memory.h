// What a set of bones looked like before this frame's IK: a solver that
// finds its own last result still in place (nothing animated the bone since)
// puts the earlier pose back first, so IK never piles up on a model that no
// animator rewrites, and fades out to the pose it started from.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Transform;

class BonePoseMemory {
 public:
  // Before solving: restores bones untouched since the last solve, then
  // remembers the pose to solve from.
  void Begin(const std::vector<Transform*>& bones);
  // After solving: remembers the result.
  void End();

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  std::vector<Transform*> bones_;
  std::vector<Pose> before_, after_;
};

}  // namespace engine
