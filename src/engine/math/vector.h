// Vector and colour types of the engine (GLM) and the helpers the game uses on
// them. Y is up, Z is forward, X is right; see rotation.h for turning.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace Vectors {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
}  // namespace Vectors

float Magnitude(Vector3 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
// Unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 v);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Unsigned angle in degrees between two directions (0 when either is zero).
float Angle(Vector3 from, Vector3 to);
// Angle in degrees from `from` to `to`, positive when turning about `axis`
// the way a positive rotation does (forward toward right about up).
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Compass heading of a direction in degrees: atan2(x, z), in (-180, 180].
float Heading(Vector3 direction);
// Frame-rate independent exponential approach (per component).
Vector3 Damp(Vector3 source, Vector3 target, float speed, float dt);

}  // namespace engine
