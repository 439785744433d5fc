// ParticleSimulation: steps every live particle system once per frame in the
// animation step, with scaled time. Systems join when they start playing and
// leave when they stop and their last particle dies, so a scene of idle
// emitters costs nothing.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public WorldSystem {
 public:
  void Add(ParticleSystem& system);
  void AnimationStep(float dt) override;
  std::size_t LiveCount() const { return systems_.size(); }

 private:
  struct Entry {
    Ref<ParticleSystem> system;
    unsigned ticket;  // stale once the system leaves and joins again
  };
  std::vector<Entry> systems_;
};

}  // namespace engine
