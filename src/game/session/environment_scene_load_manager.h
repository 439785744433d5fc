// EnvironmentSceneLoadManager: on the gameplay scene's first frame it adds the
// chosen environment scene (buildings, enclosures, props), and once that has
// loaded it runs the first-run reset, hands the HUD to the mission UI and
// starts the zoo. Every zoo visit begins here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "game/core/instance.h"

namespace game {

class GameProgressResetter;

class EnvironmentSceneLoadManager : public engine::Component,
                                    public LookupInstance<EnvironmentSceneLoadManager> {
 public:
  std::vector<std::string> sceneName;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<GameProgressResetter> GP_reset;

  void Awake() override { ClaimInstance(this); }
  void Start() override;

  void LoadScene(const std::string& str);
  void LoadSceneSimple(const std::string& Scenename);

 private:
  engine::Routine LoadingRoutine(std::string name);
  void OnEnvironmentLoaded();

  std::shared_ptr<engine::AsyncOperation> operation;
};

}  // namespace game
