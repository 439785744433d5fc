/*
 * Starts an asynchronous scene load behind a loading screen and moves the bar from a polling
 * routine. LoadSceneWithProgress waits, hands the start to StartSceneLoad, then looks at the
 * returned operation once a frame; a null operation ends the routine without polling.
 */
#include "game/core/scene_loading.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/scene_manager.h"
#include "engine/math/scalar.h"
#include "engine/ui/image.h"

namespace game {

std::shared_ptr<engine::AsyncOperation> StartSceneLoad(const std::string& scene,
                                                       const LoadingScreen& loading) {
  engine::SetActive(loading.screen, true);
  if (loading.fill) loading.fill->SetFillAmount(0);
  auto& scenes = engine::World::Get().Scenes();
  if (!scenes.IsRegistered(scene)) {
    engine::Log::Error("front end: cannot load the scene '" + scene + "': there is no such scene");
    engine::SetActive(loading.screen, false);
    return nullptr;
  }
  return scenes.LoadSceneAsync(scene);
}

// The name and the screen are taken by value because the routine runs on over later frames, when
// the caller's arguments may be gone.
engine::Routine LoadSceneWithProgress(std::string scene, LoadingScreen loading, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  std::shared_ptr<engine::AsyncOperation> operation = StartSceneLoad(scene, loading);
  while (operation && !operation->IsDone()) {
    // Progress 0.45 fills half the bar and 0.9 all of it; 1.0 would give 1.11, which the clamp
    // holds at 1.
    if (loading.fill) loading.fill->SetFillAmount(engine::Clamp01(operation->Progress() / 0.9f));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
