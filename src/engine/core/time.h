// Time as the game reads it: scaled and unscaled frame deltas, the time scale
// (0 stops scaled time only), elapsed times and the frame count. The world's
// clock advances only in World::Tick, so tests drive it with a fixed step.
// Reads are inline: the live world publishes its clock here.
#pragma once

namespace engine {

// The numbers behind Time; one per world.
struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  // Inside a physics step this is the fixed step.
  static float DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
  static float UnscaledDeltaTime() { return C().unscaledDeltaTime; }
  static float TimeScale() { return C().timeScale; }
  static void SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
  // Scaled seconds since the world began.
  static double ElapsedTime() { return C().inFixedStep ? C().fixedTime : C().time; }
  static double UnscaledElapsedTime() { return C().unscaledTime; }
  static float FixedDeltaTime() { return C().fixedDeltaTime; }
  static long FrameCount() { return C().frameCount; }
  static double RealtimeSinceStartup() { return C().unscaledTime; }

 private:
  friend class World;
  static Clock& C() {
    if (!live_) NoLiveWorld();
    return *live_;
  }
  [[noreturn]] static void NoLiveWorld();
  // The live world's clock, set and cleared with World::Current().
  static inline Clock* live_ = nullptr;
};

}  // namespace engine
