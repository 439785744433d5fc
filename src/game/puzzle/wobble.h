// The wobble a hit animal or obstacle plays: its collidable part's local Euler
// angles run through the keyframes, each eased from the last value reached to
// that keyframe's target, and the part's resting rotation comes back at the end.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/puzzle/game_configurations.h"

namespace game::puzzle {

// The tilt axis of a hit from `direction` on a piece of that yaw: compared
// exactly, so a yaw off the quarter turns tilts both ways (a = b = -1).
engine::Vector3 WobbleTilt(float yaw, engine::Vector3 direction);

// `targetFor(offset)` is the Euler angles a keyframe of that tilt reaches.
engine::Routine PlayWobble(engine::Ref<engine::Transform> part, engine::Vector3 start,
                           std::vector<CollisionData> keys,
                           std::function<engine::Vector3(float offset)> targetFor);

}  // namespace game::puzzle
