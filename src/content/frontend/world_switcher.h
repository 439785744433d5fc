// The in-game world switcher of the zoo and the puzzle: a WORLDS button on the HUD opens
// a panel of the modes; picking one names it, lights its button and opens its
// "go there?" panel, whose GO button loads the mode's scene a second later.
#pragma once

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content::frontend {

struct WorldSwitcherParts {
  engine::GameObject* button;   // opens the panel
  engine::GameObject* panel;
  engine::GameObject* loading;  // the loading screen, drawn over everything
};

// On `canvas`, the WORLDS button where `anchor` and `position` put it. In the
// puzzle the interstitial goes through the puzzle's ad wrapper.
WorldSwitcherParts BuildWorldSwitcher(engine::Scene& scene, engine::GameObject& canvas, bool inPuzzle,
                                      engine::Vector2 anchor, engine::Vector2 position);

}  // namespace content::frontend
