// Time as the game reads it: scaled and unscaled frame deltas, the time scale
// (0 stops scaled time only), elapsed times and the frame count. The world's
// clock advances only in World::Tick, so tests drive it with a fixed step.
#pragma once

namespace engine {

class Time {
 public:
  // Inside a physics step this is the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Scaled seconds since the world began.
  static double ElapsedTime();
  static double UnscaledElapsedTime();
  static float FixedDeltaTime();
  static long FrameCount();
  static double RealtimeSinceStartup();
};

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

}  // namespace engine
