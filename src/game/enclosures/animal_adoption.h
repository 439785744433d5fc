// Adoption of an enclosure's animals: AnimalData is one animal (its adopted
// flag lives under AnimalBreed + Name + "Adopted"); AnimalDataManager runs the
// adoption panel, the crate tap game that opens the delivery, and the spawn of
// the male or female model. Scene events open the panel (Initialize) and start
// the tap game (StartBoxTapGame) once the delivery has arrived.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class TimelineController;

// Shared configuration; only the adopted flag is stored.
struct AnimalData {
  std::string Name;
  std::string Gender;
  std::string AnimalBreed;
  int Age = 0;
  int AdoptionPriceVezozur = 0;
  std::string Pic;  // portrait sprite
  std::string AnimalFact;

  bool GetAdoptedState() const;
  void SetAdoptedState(bool state) const;
};

class AnimalDataManager : public engine::Component {
 public:
  std::vector<std::shared_ptr<const AnimalData>> Animals;
  engine::Ref<engine::GameObject> AnimalsParent;
  std::vector<engine::Ref<engine::GameObject>> AnimalSpwanPoints;
  int TotalAnimals = 0;
  engine::Prefab AnimalMalePrefab;
  engine::Prefab AnimalFemalePrefab;
  engine::Ref<engine::GameObject> AnimalAdoptionPanel;
  engine::SceneEvent<> OnFirstAdoption;
  // The delivery cut-scene; without one the crate's own arrival starts the tap game.
  engine::Ref<TimelineController> AdoptionTimeline;
  engine::Ref<engine::GameObject> TimelineAnimalPosition;
  engine::Ref<engine::GameObject> DeliveryBox;
  float BoxOpenAmount = 0;
  float BoxOpenAnountDroprate = 5;
  float BoxOpenAmountIncreaserate = 10;
  engine::Ref<engine::GameObject> BoxTapCam;
  engine::Ref<engine::GameObject> AnimalIntroCam;
  engine::SceneEvent<> OnAdoptionTutorialComplete;
  float x = 0, y = 0, z = 0;
  std::vector<engine::Ref<engine::Image>> AnimalPic;
  std::vector<engine::Ref<engine::Image>> AnimalPicAdopted;
  std::vector<engine::Ref<engine::Text>> AnimalNames;
  engine::Ref<engine::Text> AnimalAdopted_Text;
  std::vector<engine::Ref<engine::Button>> Adopt;
  std::vector<engine::Ref<engine::Text>> Price;
  std::vector<engine::Ref<engine::Image>> AnimalAdopted;
  engine::Ref<engine::Button> Back;
  engine::Ref<engine::Button> TapBoxButton;
  engine::Ref<engine::Slider> TapFillSlider;
  engine::Ref<engine::Button> AdoptionCompleteContinueButton;
  engine::Ref<engine::GameObject> HUD;

  void OnDisable() override;

  void Initialize();
  void CheckAdoptionState(int index);
  void UpdateAnimalprices();
  void AssignAdoptionButtonEvent();
  void AssignAnimalPhoto();
  void AdoptAnimal(int index);
  void SpawnAnimal(int Index);
  void Deactiivate();
  void CheckIfFirstAdoption();
  bool CheckIfAnyAdopted() const;
  bool CheckIfAllAdopted() const;
  void StartBoxTapGame();
  void TapBox();
  void OpenBox();
  void TapSliderControl();
  void ResetAnimalPosition();
  void AdoptionComplete();

  // The last spawned animal.
  engine::GameObject* SpawnedAnimal() const { return Animal.Get(); }

  // Reports lists shorter than the animals they describe; true when sound.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void SetSlider(float value);
  void PlayCrate(const char* state, float normalizedDuration);
  void ShakeCamera();
  void SetFocus(bool focus);
  void SendAnalytics(const std::string& event);
  engine::Routine HideDeliveryBoxLater();
  // The bar decays every frame from the choice of an animal until the crate opens.
  void StartDecay();
  engine::Routine DecayWhileTapping();

  bool StopSlider = true;
  int SelectedAnimalIndex = 0;
  engine::Ref<engine::GameObject> Animal;
  bool CurrentlyAdopting = false;
  engine::RoutineHandle decay_;
};

}  // namespace game
