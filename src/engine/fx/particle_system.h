// ParticleSystem: an emitter as data. Playing, it emits rateOverTime particles a
// second and rateOverDistance per metre its object moves (plus timed bursts),
// each living startLifetime seconds; ParticleSimulation steps only the systems
// that are playing or still have particles. Play, Stop and Clear reach the
// systems on child objects too unless told otherwise. The window draws
// WorldParticles() as points.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class World;

struct Particle {
  Vector3 position{0, 0, 0};  // in the system's simulation space
  Vector3 velocity{0, 0, 0};
  Color color{1, 1, 1, 1};
  float size = 1;
  float age = 0;
  float lifetime = 1;
};

struct ParticleBurst {
  float time = 0;  // seconds after the start of each cycle
  int count = 10;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
  };
  // Particles leave a disc of `radius` in the local XY plane, heading along
  // local +Z spread by up to `angle` degrees.
  struct ShapeModule {
    float angle = 25;
    float radius = 1;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const { return IsPlaying() && emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  // Playing or still showing particles (counting child systems when asked).
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  std::vector<Vector3> WorldParticles() const;
  // The systems on descendants of this object, depth first.
  std::vector<ParticleSystem*> ChildSystems() const;

  // One step of the simulation; ParticleSimulation calls it.
  void Simulate(float dt);
  bool NeedsSimulation() const { return IsPlaying() || (!particles_.empty() && !paused_); }

  // Enabled on active objects, in no particular order: what the window draws.
  static const std::vector<ParticleSystem*>& AllEnabled(World& world);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleSimulation;
  void PlaySelf();
  void Register();
  void EmitOne();
  void RunBursts(float from, float to);

  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool registered_ = false;
  int enabledSlot_ = -1;
  unsigned ticket_ = 0;
  float time_ = 0;
  float pending_ = 0;  // fractional particles owed by the rates
  Vector3 lastPosition_{0, 0, 0};
  std::vector<Particle> particles_;
  std::minstd_rand rng_{static_cast<std::uint32_t>(InstanceId() * 2654435761u + 1)};
};

}  // namespace engine
