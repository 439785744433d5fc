// ModeSelectionManager: the mode screen. Four modes (0 the zoo, 1 the dinosaur
// park after the zoo's first chapter, 2 a further zoo, 3 the animal escape
// puzzle after the elephant ride); a mode that is not Playable opens the
// rating panel instead of loading. Selecting a mode checks its lock at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/checkpoint_data.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ModeSelectionManager : public engine::Component {
 public:
  std::vector<std::string> Modes;
  std::vector<bool> Playable;
  std::vector<engine::Ref<engine::GameObject>> SelectedMode;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::GameObject> RateusPanel;
  engine::Ref<engine::GameObject> ZooChapterCompletePanel;
  engine::Ref<engine::GameObject> ZooAnimalRideCompletePanel;
  engine::Ref<engine::Button> RateusButton;
  int currentMode = 0;
  engine::Ref<engine::GameObject> TutorialSelect;
  engine::Ref<engine::GameObject> TutorialAnimalEscapeMode;
  engine::Ref<engine::GameObject> NewAlertDinoText;
  engine::Ref<engine::GameObject> NewAlertAnimalEscapeText;
  CheckpointScriptableData ZooCh1Data;
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::Image> LoadingFill;  // the loading screen's bar
  bool AllPlayable = false;
  float LoadDelay = 1;  // seconds between the request and the load

  void Start() override;

  void SelectMode(int index);
  void AssignPlayButtonEvents(int ModeIndex);
  void SceneLoader(int index);
  void SceneLoaderNoAds(int index);
  void ActivateRateUpPanel();
  void RateUs();
  void Back();
  void DinoModePlayed();
  void LoadSceneRewarded(const std::string& name);
  void GoogleAnalytic(const std::string& Msg);

  // A playable mode must name a scene that exists, and every mode needs its
  // Playable flag; each fault is reported once when the scene is built.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void CheckPlayable(int index);
  void LoadMode(int index, bool withAd);
  bool IsPlayable(int index) const;

  bool ZooChapter1Complete = false;
};

}  // namespace game
