/*
 * Emits, moves and retires particles for one emitter. Playing or emitting registers the system
 * with ParticleSimulation, which then calls Simulate once per frame until nothing is left to step.
 * Rates, bursts and Emit all create particles through EmitOne. The playing_ flag drives the
 * emission clock, while living particles keep moving after it goes false; paused_ freezes both.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_list.h"
#include "engine/core/world.h"
#include "engine/fx/particle_simulation.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
  std::vector<ParticleSystem*> all = gameObject().GetComponentsInChildren<ParticleSystem>(true);
  // Callers handle this system themselves, so it must not appear among its children.
  std::erase(all, this);
  return all;
}

void ParticleSystem::Register() {
  if (registered_) return;
  registered_ = true;
  ++ticket_;
  gameObject().world().System<ParticleSimulation>().Add(*this);
}

void ParticleSystem::PlaySelf() {
  if (!IsActiveAndEnabled()) return;
  // Only a stopped system starts its cycle over; playing a paused one resumes at the time it had
  // reached.
  if (!playing_) {
    time_ = 0;
    pending_ = 0;
    // The range leaves out its lower end, so -1 lets bursts at time 0 fire.
    RunBursts(-1, 0);
  }
  playing_ = emitting_ = true;
  paused_ = false;
  // Without this, distance covered while stopped would count as movement and emit particles.
  lastPosition_ = transform().Position();
  Register();
}

void ParticleSystem::Play(bool withChildren) {
  PlaySelf();
  if (withChildren)
    for (ParticleSystem* c : ChildSystems()) c->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  // Clearing paused_ lets particles left behind age out, since Simulate returns early while
  // paused.
  playing_ = emitting_ = paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  if (withChildren)
    for (ParticleSystem* c : ChildSystems()) c->Stop(false, behavior);
}

void ParticleSystem::Pause(bool withChildren) {
  if (playing_ || !particles_.empty()) paused_ = true;
  if (withChildren)
    for (ParticleSystem* c : ChildSystems()) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (withChildren)
    for (ParticleSystem* c : ChildSystems()) c->Clear(false);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  // A system that isn't playing still has to be stepped for these particles to move and die.
  if (!particles_.empty() && IsActiveAndEnabled()) Register();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || !particles_.empty()) return true;
  if (withChildren)
    for (const ParticleSystem* c : ChildSystems())
      if (c->IsAlive(false)) return true;
  return false;
}

std::vector<Vector3> ParticleSystem::WorldParticles() const {
  std::vector<Vector3> out;
  out.reserve(particles_.size());
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  for (const Particle& p : particles_)
    out.push_back(local ? transform().TransformPoint(p.position) : p.position);
  return out;
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  std::uniform_real_distribution<float> unit(0, 1);
  const float around = unit(rng_) * 2 * kPi;
  // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  const float r = shape.radius * std::sqrt(unit(rng_));
  const float tilt = shape.angle * kDeg2Rad * unit(rng_);
  const Vector3 start{r * std::cos(around), r * std::sin(around), 0};
  // Using the same angle as the start point makes particles lean outward from the local Z axis, by
  // at most shape.angle.
  const Vector3 dir{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                    std::cos(tilt)};
  Particle p;
  p.lifetime = main.startLifetime;
  p.color = main.startColor;
  p.size = main.startSize;
  if (main.simulationSpace == ParticleSimulationSpace::Local) {
    p.position = start;
    p.velocity = dir * main.startSpeed;
  } else {
    // World-space particles take the transform once, here, and don't follow the emitter
    // afterwards.
    p.position = transform().TransformPoint(start);
    p.velocity = transform().TransformDirection(dir) * main.startSpeed;
  }
  if (p.lifetime > 0) particles_.push_back(p);
}

// Bursts whose time lies in (from, to] of the current cycle.
void ParticleSystem::RunBursts(float from, float to) {
  for (const ParticleBurst& b : emission.bursts)
    if (b.time > from && b.time <= to)
      for (int i = 0; i < b.count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
  if (paused_) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += kGravity * main.gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Ageing comes before emission, so particles made in this step start at age 0 and first move in
  // the next.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  const Vector3 here = transform().Position();
  const float moved = Distance(here, lastPosition_);
  lastPosition_ = here;
  float next = time_ + dt;
  if (emitting_ && emission.enabled) {
    pending_ += std::max(emission.rateOverTime, 0.0f) * dt +
                std::max(emission.rateOverDistance, 0.0f) * moved;
    // The fraction carries over: 25 per second over 0.05 s gives 1.25, so one is emitted and 0.25
    // waits.
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    for (int i = 0; i < whole; ++i) EmitOne();
    RunBursts(time_, std::min(next, main.duration));
  }
  if (next >= main.duration) {
    if (main.loop && main.duration > 0) {
      // With duration 5, a step from 4.9 to 5.1 fires bursts up to 5 above, then wraps and fires
      // those from 0 to 0.1.
      next = std::fmod(next, main.duration);
      if (emitting_ && emission.enabled) RunBursts(-1, next);
    } else {
      emitting_ = playing_ = false;
      next = main.duration;
    }
  }
  time_ = next;
}

const std::vector<ParticleSystem*>& ParticleSystem::AllEnabled(World& world) {
  return EnabledIn<ParticleSystem>(world).Items();
}

void ParticleSystem::OnEnable() {
  EnabledIn<ParticleSystem>(gameObject().world()).Add(*this, enabledSlot_);
  if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  EnabledIn<ParticleSystem>(gameObject().world()).Remove(enabledSlot_);
  playing_ = emitting_ = paused_ = false;
  particles_.clear();
  // The old list entry is dropped at the next animation step; enabling and playing before then
  // adds a new one with a new ticket.
  registered_ = false;
}

}  // namespace engine
