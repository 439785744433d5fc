// The puzzle scene's canvases: the in-game controls (level, coins, replay,
// skip, shop, sound, pause), the start panel and logo, the win panel, the
// skin store panel, the tutorial's hand pointer and the black fade.
#pragma once

#include "engine/core/scene.h"
#include "game/puzzle/puzzle_win_panel.h"
#include "game/puzzle/skin_store.h"
#include "game/puzzle/tutorial_controller.h"
#include "game/puzzle/ui_controller.h"

namespace content {

struct PuzzleHud {
  engine::Ref<game::puzzle::GameUIController> gameUI;
  engine::Ref<game::puzzle::PuzzleWinPanel> winPanel;
  engine::Ref<game::puzzle::PuzzleSkinStore> store;
  engine::Ref<game::puzzle::TutorialController> tutorial;
  engine::Ref<engine::GameObject> startPanel;
  engine::Ref<engine::GameObject> logo;
};

PuzzleHud BuildPuzzleHud(engine::Scene& scene);

}  // namespace content
