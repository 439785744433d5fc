#include "content/scene_registry.h"

#include "content/gameplay_scene.h"
#include "engine/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kGameplayScene, BuildGameplayScene);
  scenes.Register(kZooEnvironmentScene, BuildZooEnvironmentScene);
}

}  // namespace content
