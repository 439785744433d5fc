#include "content/scene_registry.h"

#include "content/gameplay_scene.h"
#include "content/sandbox/focus_and_fade.h"
#include "content/sandbox/story.h"
#include "content/sandbox/line_up.h"
#include "content/sandbox/walk_around_wall.h"
#include "engine/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kGameplayScene, BuildGameplayScene);
  scenes.Register(kZooEnvironmentScene, BuildZooEnvironmentScene);
  scenes.Register(kWalkAroundWallScene, BuildWalkAroundWallScene);
  scenes.Register(kFocusAndFadeScene, BuildFocusAndFadeScene);
  scenes.Register(kStoryScene, BuildStoryScene);
  scenes.Register(kLineUpScene, BuildLineUpScene);
}

}  // namespace content
