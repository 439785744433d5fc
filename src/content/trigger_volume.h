// A box the keeper walks into: a trigger collider with the scripting layer's
// enter and exit events, placed locally under `parent`.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace game {
class TriggerEvents;
}

namespace content {

game::TriggerEvents& MakeTriggerVolume(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                                       engine::Vector3 position, engine::Vector3 size);

}  // namespace content
