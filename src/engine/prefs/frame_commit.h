// Commits the preference store at the end of every frame that changed it.
// Call InstallPreferenceFrameCommit(world) once when the world is set up;
// the commit then runs in the world's EndFrame, after deferred destroys and
// scene loads, so writes made by OnDestroy land in the same frame.
#pragma once

#include "engine/core/world_system.h"

namespace engine {

class World;

class PreferenceFrameCommit : public WorldSystem {
 public:
  void EndFrame() override;
};

void InstallPreferenceFrameCommit(World& world);

}  // namespace engine
