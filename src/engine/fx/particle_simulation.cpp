/*
 * Steps the listed particle systems and packs the list in the same pass, moving kept entries down
 * over dropped ones.
 */
#include "engine/fx/particle_simulation.h"

#include "engine/fx/particle_system.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem& system) {
  systems_.push_back({Ref<ParticleSystem>(&system), system.ticket_});
}

void ParticleSimulation::AnimationStep(float dt) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* s = systems_[i].system.Get();
    // A system disabled and played again has two entries; the older ticket no longer matches, so
    // it isn't stepped twice.
    if (!s || !s->registered_ || s->ticket_ != systems_[i].ticket) continue;
    if (!s->NeedsSimulation() && !s->IsPaused()) {
      s->registered_ = false;
      continue;
    }
    s->Simulate(dt);
    systems_[kept++] = systems_[i];
  }
  systems_.resize(kept);
}

}  // namespace engine
