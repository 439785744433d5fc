// Rotations with the game's conventions: degrees, Euler angles applied Z then X
// then Y (q = qY * qX * qZ), a positive turn about Y takes forward toward right.
#pragma once

#include "engine/math/vector.h"

namespace engine {

namespace Rotations {
inline const Quaternion identity{1, 0, 0, 0};  // glm order: w, x, y, z
}

Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
// Euler angles of `q`, each in [0, 360).
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation whose +Z faces `forward` and whose +Y leans toward `up`; identity for
// a zero forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vectors::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
Quaternion Inverse(Quaternion q);
// Angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);
Vector3 Rotate(Quaternion q, Vector3 v);

}  // namespace engine
