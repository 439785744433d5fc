// ObjectivesManager: the objectives of one chapter on the HUD. Each objective's
// completion is stored under ChapterNumber + ObjectivePref + index; the first
// three complete themselves from the chapter enclosure's state (bought, an
// animal adopted, feeding station unlocked). Scene events complete the rest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_event.h"
#include "game/core/zoo_type.h"

namespace engine {
class Button;
}

namespace game {

class InteractiveHUD;
class OnScreenObjectivesAndQuest;

class ObjectivesManager : public engine::Component {
 public:
  game::ZooType ZooType = game::ZooType::Simple;
  std::string ObjectivePref;
  int ChapterNumber = 0;
  int enclosureNumber = 0;
  std::vector<std::string> Objectives;
  std::vector<bool> ObjectiveChecks;
  engine::SceneEvent<> On_All_Objectives_Complete;
  engine::Ref<OnScreenObjectivesAndQuest> OnScreen_Obj_Ques;
  engine::Ref<InteractiveHUD> EnclosureInteractiveHUD;  // DIRECTIONS leads the path here
  engine::Ref<engine::GameObject> ObjectiveCompletePopupPanel;
  std::vector<engine::Ref<engine::GameObject>> Objectives_Text;
  std::vector<engine::Ref<engine::GameObject>> Checkboxes;
  engine::Ref<engine::Button> DirectionsButton;

  void OnEnable() override;

  void Iniitalize();
  void CheckAllObjectives();
  void TextUpdate();
  void ObjectiveComplete(int index);
  void CheckIfAllObjectivesDone();
  void ObjectiveReset(int index);
  void ReloadThis();
  void DirectionsButtonFunctionality();

  bool IsObjectiveComplete(int index) const;
  // Reports HUD lists shorter than the objectives; true when sound.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  std::string Key(int index) const;
  void TryAutomaticCompletions();
  engine::Routine RefreshTextLater();
  void ShowCompletePopup();
  void RestartPopupAnimation();
  void SendAnalytics(const std::string& event);
};

}  // namespace game
