// Scalar helpers with the game's conventions: angles in degrees, clamped lerps,
// tolerant float comparison.
#pragma once

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference from `current` to `target`, in [-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
// `t` wrapped into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
// An angle in degrees wrapped into (-180, 180].
float WrapAngle(float degrees);
// An angle in degrees wrapped into [0, 360).
float WrapAngle360(float degrees);
// Equal within a few float epsilons, relative to the larger magnitude.
bool Approximately(float a, float b);
// source + (target - source) * clamp01(1 - e^(-speed * dt)).
float Damp(float source, float target, float speed, float dt);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
float Sign(float value);  // 1 for zero and positive, -1 for negative

}  // namespace engine
