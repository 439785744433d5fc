// Riding: the riding panel lists the ridable animals as buttons; an available
// one opens the confirmation panel whose start button begins its ride, an
// unavailable one shows a notice. A ride shows its path points one at a time;
// each CheckpointUpdate (from the point's trigger) shows the next, and after
// the last the ride ends. What happens at start and end (the form switch, the
// keeper's placement) is the animal's scene events.
// AnimalControlRevertToHuman: the button that turns the player back into the
// human after controlling an animal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ButtonEventsAssign;

struct RidingAnimalsData {
  std::string Name;
  std::string FirstRidePref;
  bool Available = false;
  std::vector<engine::Ref<engine::GameObject>> WalkPathPoints;
  engine::Ref<engine::Image> UnavailableImage;
  engine::Ref<engine::Image> SelectedImage;
  engine::Ref<engine::Image> UnselectedImage;
  engine::Ref<engine::Button> RidingAnimalButton;
  engine::SceneEvent<> AnimalRidingStartEvents;
  engine::SceneEvent<> AnimalRidingEndEvents;
  engine::SceneEvent<> FirstRideComplete;

  void CheckLocksLock();
  void InitializeData() { CheckLocksLock(); }
  void ButtonSelected(bool State);
  void SetFirstRidingPref();
};

class AnimalRideHandler : public engine::Component {
 public:
  std::vector<RidingAnimalsData> RidingAnimals;
  std::vector<engine::Ref<engine::GameObject>> WalkPathPoints;
  engine::Ref<engine::GameObject> TriggerAnimalRideTutorial;
  engine::Ref<engine::GameObject> TriggerAnimalRideMain;
  std::string TutorialPref;
  int currentActiveRidingAnimal = 0;
  int _currentCheckpoint = 0;
  engine::Ref<engine::GameObject> RidingAnimalsPanel;
  engine::Ref<engine::GameObject> RidingConfirmPanel;
  engine::Ref<engine::GameObject> AnimalUnavailablePanel;
  engine::Ref<engine::Button> StartRideButton;

  void Start() override;
  bool ValidateSceneData(engine::Scene& scene) const override;

  void Init();
  void AssignButtonEvents();
  void LockedButtonEvents(int index);
  void UnlockedButtonEvents(int index);
  void AssignRideStartEvents(int index) { StartRiding(index); }
  void StartRiding(int index);
  void CheckpointUpdate();
  void AllButtonsSelectedstate(bool state);
  void SetAnimalRidingTutorialPref();
  void GoogleAnalytics(const std::string& msg);

 private:
  void ChooseTrigger();
  RidingAnimalsData* Current();
};

class AnimalControlRevertToHuman : public engine::Component {
 public:
  std::vector<engine::Ref<ButtonEventsAssign>> ReverToHuman;
  engine::Ref<engine::Button> RevertToHumanButton;

  void AssignRevertHumanEvents(int index);

 private:
  void RevertPressed(int index);
};

}  // namespace game
