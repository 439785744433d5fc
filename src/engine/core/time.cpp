#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {

namespace {
Clock& C() { return World::Get().GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
double Time::ElapsedTime() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::UnscaledElapsedTime() { return C().unscaledTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
long Time::FrameCount() { return C().frameCount; }
double Time::RealtimeSinceStartup() { return C().unscaledTime; }

}  // namespace engine
