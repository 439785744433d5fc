/*
 * Ties each scene's name to the function that builds it, so that scenes can be loaded by name. The
 * table holds only names, builders and, for some scenes, a third setting; it builds nothing
 * itself.
 */
#include "content/scene_registry.h"

#include "content/frontend/frontend_scenes.h"
#include "content/gameplay_scene.h"
#include "content/puzzle/animal_escape_scene.h"
#include "content/sandbox/fish_school_check.h"
#include "content/sandbox/focus_and_fade.h"
#include "content/sandbox/story.h"
#include "content/sandbox/line_up.h"
#include "content/sandbox/spray_gun_check.h"
#include "content/sandbox/walk_around_wall.h"
#include "engine/core/scene_manager.h"
#include "game/core/scene_names.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  // The splash comes first: a run without --scene starts there. Loads that
  // take a moment show their progress bar filling.
  scenes.Register(frontend::kSplashScene, frontend::BuildSplashScene);
  scenes.Register(game::scenes::kMainMenu, frontend::BuildMainMenuScene, {20});
  scenes.Register(game::scenes::kCharacterSelection, frontend::BuildCharacterSelectionScene, {30});
  scenes.Register(game::scenes::kModeSelect, frontend::BuildModeSelectScene, {20});
  scenes.Register(kGameplayScene, BuildGameplayScene, {40});
  // The gameplay, dino and aquarium scenes each have an environment scene registered next to them
  // under a name of its own, so the two can be loaded separately.
  scenes.Register(kZooEnvironmentScene, BuildZooEnvironmentScene);
  scenes.Register(kDinoParkScene, BuildDinoParkScene, {40});
  scenes.Register(kDinoEnvironmentScene, BuildDinoEnvironmentScene);
  scenes.Register(kAquariumScene, BuildAquariumScene, {40});
  scenes.Register(kAquariumEnvironmentScene, BuildAquariumEnvironmentScene);
  scenes.Register(kAnimalEscapeScene, BuildAnimalEscapeScene);
  // Self-checking sandboxes, run by name only.
  scenes.RegisterDevelopment(kWalkAroundWallScene, BuildWalkAroundWallScene);
  // A new sandbox needs its header included above and a line here. Its builder takes the
  // engine::Scene to fill and returns nothing, and it reports its outcome by itself.
  scenes.RegisterDevelopment(kFocusAndFadeScene, BuildFocusAndFadeScene);
  scenes.RegisterDevelopment(kStoryScene, BuildStoryScene);
  scenes.RegisterDevelopment(kLineUpScene, BuildLineUpScene);
  scenes.RegisterDevelopment(kFishSchoolScene, BuildFishSchoolScene);
  scenes.RegisterDevelopment(kSprayGunScene, BuildSprayGunScene);
  scenes.RegisterDevelopment(kAnimalEscapeSelfCheckScene, BuildAnimalEscapeSelfCheckScene);
}

}  // namespace content
