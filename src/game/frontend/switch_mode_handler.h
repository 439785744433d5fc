// SwitchModeHandler: the in-game world switcher of the zoo scenes and the
// puzzle scene: pick a mode (its name shows, its button animates), confirm on
// its panel, and the mode's scene loads a second after the interstitial.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

namespace game {

struct GameMode {
  std::string modeName;
  int modeIndex = 0;
  std::string sceneName;
  engine::Ref<engine::GameObject> worldModeSwitchPanel;
};

class SwitchModeHandler : public engine::Component {
 public:
  std::vector<GameMode> modes;
  int selectedMode = 0;
  std::vector<engine::Ref<engine::GameObject>> highlights;
  std::vector<engine::Ref<engine::TweenAnimation>> buttonAnimations;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<engine::Image> LoadingFill;  // the loading screen's bar
  engine::Ref<engine::Text> sceneNameText;
  engine::Ref<engine::GameObject> worldModeSwitchPanel;
  engine::Ref<engine::Button> worldModeswitchButton;
  bool is_ThornvaleEscape = false;
  float LoadDelay = 1;

  void Start() override;

  void SelectMode(int index);
  void AssignWorldMode(int index);
  void WorldModeSelect(int index);
  void SwitchScene();
  void SceneLoader(int index);
  void SceneLoaderNoAds(int index);
  void LoadSceneRewarded(const GameMode& mode);

 private:
  void LoadMode(int index, bool withAd);
};

}  // namespace game
