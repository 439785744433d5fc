// The front end's one way to change scene: an asynchronous single load that
// fills a bar from its progress (progress / 0.9, as the loader reports up to
// 0.9 before it activates the scene). An unknown scene name is reported and
// the loading screen is hidden again, so the player is not left behind it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
}  // namespace engine

namespace game {

struct LoadingScreen {
  engine::Ref<engine::GameObject> screen;  // shown while loading
  engine::Ref<engine::Image> fill;         // optional bar
};

// Starts the load; null (logged, screen hidden) when `scene` does not exist.
std::shared_ptr<engine::AsyncOperation> StartSceneLoad(const std::string& scene,
                                                       const LoadingScreen& loading);
// A routine for StartRoutine: `delay` seconds of game time, StartSceneLoad,
// then the bar follows the load until it is done. (Start it on its own: a
// routine awaited inside another must not outlive its owner.)
engine::Routine LoadSceneWithProgress(std::string scene, LoadingScreen loading, float delay = 0);

}  // namespace game
