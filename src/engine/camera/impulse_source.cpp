/*
 * Sources add timed shakes to the world's CameraImpulses, and Offset sums those still running into
 * one displacement.
 */
#include "engine/camera/impulse_source.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace engine {

void ImpulseSource::GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }

void ImpulseSource::GenerateImpulse(Vector3 velocity) {
  if (duration <= 0) return;
  gameObject().world().System<CameraImpulses>().Add(
      {velocity, amplitude, frequency, duration, Time::ElapsedTime()});
}

void CameraImpulses::Add(const Impulse& impulse) { impulses_.push_back(impulse); }

Vector3 CameraImpulses::Offset() {
  const double now = Time::ElapsedTime();
  // Finished shakes go first, since past its duration a shake's fade would turn negative and its
  // swing would grow again.
  std::erase_if(impulses_, [now](const Impulse& i) { return now - i.start >= i.duration; });
  Vector3 sum{0, 0, 0};
  for (const Impulse& i : impulses_) {
    const float t = static_cast<float>(now - i.start);
    // A default shake starts 0.25 downward; at 0.15 of its 0.3 seconds the swing is limited to
    // 0.125.
    const float fade = 1 - t / i.duration;
    // Starts at full swing so the first frame of a hit already shows it.
    sum += i.velocity * (i.amplitude * fade * std::cos(2 * kPi * i.frequency * t));
  }
  return sum;
}

}  // namespace engine
