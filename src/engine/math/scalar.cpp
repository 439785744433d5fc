/*
 * Clamps, interpolates, wraps and smooths single floats. The angle functions rest on Repeat and
 * DeltaAngle, which reduce a difference to the short way round, so their results continue from the
 * start angle and may leave 0 to 360.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// If min exceeds max, max wins, because it is applied last.
float Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }
int Clamp(int value, int min, int max) { return std::min(std::max(value, min), max); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  // Equal ends give 0 instead of a division by zero.
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  // Floor makes negative input wrap upward: -30 with length 360 becomes 330. The clamp absorbs
  // rounding.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds the second half back: t = 4 with length 3 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float WrapAngle(float degrees) {
  float wrapped = WrapAngle360(degrees);
  return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

float WrapAngle360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

bool Approximately(float a, float b) {
  constexpr float kEpsilon = std::numeric_limits<float>::min();
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float Damp(float source, float target, float speed, float dt) {
  return source + (target - source) * Clamp01(1.0f - std::exp(-speed * dt));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  if (dt <= 0.0f) return current;  // no time passed: nothing moves
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to cover is what enforces maxSpeed.
  float change = Clamp(current - target, -maxChange, maxChange);
  float goal = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // On reaching or passing the target, snap to it; the velocity then comes out as 0.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / dt;
  }
  return result;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace engine
