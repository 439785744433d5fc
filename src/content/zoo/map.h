// The ordinary zoo's map and travel: the map panel with a button per target,
// the world HUD markers and teleport positions (entry 9 is the first
// chapter's), the teleport and path notices, the enclosure progress bar that
// pops up at each enclosure with its progress panel, and the area locks.
#pragma once

#include <vector>

#include "content/zoo/enclosures.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace game {
class EnclosureProgressBarHandler;
class GameProgressManager;
}  // namespace game

namespace content::zoo {

// Needs the enclosures and the objectives panel (gpm.ObjectiveCompletePanel)
// built first. Fills the map fields and AreaLocks of `gpm`.
engine::Ref<game::EnclosureProgressBarHandler> BuildMap(engine::Scene& scene, game::GameProgressManager& gpm,
                                                        engine::GameObject& canvas,
                                                        const BuiltEnclosures& enclosures,
                                                        const std::vector<EnclosureSpec>& specs);

}  // namespace content::zoo
