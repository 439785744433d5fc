// CameraRegistry: the cameras and virtual cameras that are enabled on active
// objects, in the order they were enabled, kept by their own OnEnable and
// OnDisable so that finding the main camera or the live shot scans no scene.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraRegistry : public WorldSystem {
 public:
  std::vector<Camera*> cameras;
  std::vector<VirtualCamera*> virtualCameras;

  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
};

}  // namespace engine
