/*
 * Computes a hit's tilt axis and plays the wobble as a coroutine that moves on once per frame.
 * Keyframes run in list order, each starting from the angles the one before it reached.
 */
#include "game/puzzle/wobble.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace game::puzzle {

engine::Vector3 WobbleTilt(float yaw, engine::Vector3 direction) {
  // Yaw 90 gives a = 1 and b = -1, so a hit along (1, 0, 0) tilts about (0, 0, -1).
  const float a = (yaw == 90 || yaw == 270) ? 1.0f : -1.0f;
  const float b = (yaw == 180 || yaw == 0) ? 1.0f : -1.0f;
  return {a * direction.z, 0, b * direction.x};
}

engine::Routine PlayWobble(engine::Ref<engine::Transform> part, engine::Vector3 start,
                           std::vector<CollisionData> keys,
                           std::function<engine::Vector3(float offset)> targetFor) {
  const engine::Quaternion rest = part ? part->LocalRotation() : engine::Quaternion(1, 0, 0, 0);
  for (const CollisionData& key : keys) {
    const engine::Vector3 target = targetFor(key.offset);
    engine::Vector3 value = target;
    float t = 0;
    // A duration of 0 or less skips the loop and the part jumps straight to the target. The cap at
    // 1 absorbs overshoot: with duration 0.1 and 0.04 s frames, t ends at 0.12 but is eased as 1.
    while (key.duration > 0 && t < key.duration) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      const float e = engine::Evaluate(key.easeFunction, std::min(t / key.duration, 1.0f));
      value = start + (target - start) * e;
      if (part) part->SetLocalEulerAngles(value);
    }
    if (part) part->SetLocalEulerAngles(value);
    start = value;
  }
  if (part) part->SetLocalRotation(rest);
}

}  // namespace game::puzzle
