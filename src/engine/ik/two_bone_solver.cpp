/*
 * Bends a three-joint chain in closed form: the goal is blended in by weight, the middle joint's
 * place follows from the triangle of the two bone lengths and the reach, and each bone is then
 * turned toward its child's new place. The end's own rotation is blended last, after its parents
 * have moved it.
 */
#include "engine/ik/two_bone_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-5f;

// Turns `bone` so that its child at `from` would lie toward `to`.
void Aim(Transform& bone, Vector3 from, Vector3 to) {
  Vector3 origin = bone.Position();
  Vector3 a = from - origin, b = to - origin;
  if (Magnitude(a) < kTiny || Magnitude(b) < kTiny) return;
  bone.SetRotation(FromToRotation(a, b) * bone.Rotation());
}

}  // namespace

void SolveTwoBoneLimb(Transform& upper, Transform& lower, Transform& end, const LimbGoal& goal,
                      Vector3 bendHint) {
  const float pw = std::clamp(goal.positionWeight, 0.0f, 1.0f);
  if (pw > 0) {
    const Vector3 a = upper.Position(), b = lower.Position(), c = end.Position();
    const float l1 = Magnitude(b - a), l2 = Magnitude(c - b);
    if (l1 < kTiny || l2 < kTiny) return;
    const Vector3 target = Lerp(c, goal.position, pw);
    Vector3 toTarget = target - a;
    const float reach = std::clamp(Magnitude(toTarget), std::fabs(l1 - l2) + kTiny, l1 + l2 - kTiny);
    if (Magnitude(toTarget) < kTiny) return;
    const Vector3 dir = Normalized(toTarget);
    // The side the middle joint goes to: where it is now, or the hint when straight.
    Vector3 side = (b - a) - dir * glm::dot(b - a, dir);
    if (Magnitude(side) < 1e-3f * l1) side = bendHint - dir * glm::dot(bendHint, dir);
    if (Magnitude(side) < kTiny) return;
    side = Normalized(side);
    // Law of cosines: with lengths 3 and 4 and reach 5, cosA is 18 / 30 = 0.6, so the middle joint
    // lies 1.8 along dir and 2.4 to the side.
    const float cosA = std::clamp((l1 * l1 + reach * reach - l2 * l2) / (2 * l1 * reach), -1.0f, 1.0f);
    const Vector3 middle = a + dir * (l1 * cosA) + side * (l1 * std::sqrt(1 - cosA * cosA));
    Aim(upper, b, middle);
    // The end's position is read afresh, since turning the upper bone has carried it away from c.
    Aim(lower, end.Position(), a + dir * reach);
  }
  const float rw = std::clamp(goal.rotationWeight, 0.0f, 1.0f);
  if (rw > 0) end.SetRotation(Slerp(end.Rotation(), goal.rotation, rw));
}

}  // namespace engine
