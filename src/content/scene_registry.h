// Every scene of the game, registered by name in build order. The app and the
// play tests call this once on a fresh world.
#pragma once

namespace engine {
class SceneManager;
}

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
