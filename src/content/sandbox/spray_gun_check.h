// "Dev.SprayGun": a headless scene that checks itself. It holds "Pee" on two
// ranges: on the first every step hits and the target must give in after
// about 112 hitting steps; on the second every step misses and the supply
// must run dry after 10,000 spraying steps. Exit 0 when both hold, else 1
// with the count that was off. A Swip rides along, so a scripted finger
// swipe logs its direction.
#pragma once

#include "engine/core/scene.h"

namespace content {

inline constexpr const char* kSprayGunScene = "Dev.SprayGun";

void BuildSprayGunScene(engine::Scene& scene);

}  // namespace content
