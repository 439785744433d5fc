// The ordinary zoo's own content in the "Gameplay" scene, in one call: its
// enclosures, chapters, map, progress bar and area locks, wired to the zoo
// manager. The scene builder calls it after creating the manager and the HUD.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace game {
class GameProgressManager;
class GameProgressResetter;
}  // namespace game

namespace content::zoo {

// Builds into `scene`; widgets go on `canvas`, `playerHud` is what the crate
// tap game hides. Returns the first-run reset for the scene loader's GP_reset.
engine::Ref<game::GameProgressResetter> BuildOrdinaryZoo(engine::Scene& scene, game::GameProgressManager& gpm,
                                                         engine::GameObject& canvas, engine::GameObject& playerHud);

}  // namespace content::zoo
