// EnclosureCleaning: the garbage cycle of one enclosure. After a cleaning a
// generation timer fires and garbage comes back spot by spot; at five pieces
// the player is alerted once and the cleaning area opens; inside, the keeper
// shovels piece by piece and the last piece ends the cleaning. Spots, count and
// alert persist (the generation chain is in enclosure_garbage_generation.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ActionTrigger;
class EnclosureGarbage;

class EnclosureCleaning : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;
  static constexpr int kDirtyAmount = 5;

  std::string EnclosureTitle;
  std::vector<engine::Ref<EnclosureGarbage>> Garbage;
  float GarbageGenerationTimeMax = 120, GarbageGenerationTimeMin = 60;
  bool DontPlayTutorial = false;
  float pickUpActionTime = 1;
  int CurrentGarbageInview = 0;
  Object CleaningHud;
  Object ShovelPoo;
  Object TrashCanShovel;
  engine::Ref<ActionTrigger> PickupAction;
  Object TrashBinIK;
  Object EnterTrigger, ExitTrigger;
  Object Tutorial;
  engine::Ref<engine::Slider> GarbageBar;
  engine::Ref<engine::Button> CleaningButton;
  Object GarbageAlertPanel;
  engine::Ref<engine::Text> GarbageAlertText;
  engine::SceneEvent<> OnGarbageCleningStart, OnGarbageCleaningExit;

  void Initialize();
  void StartCleaning();
  void ExitGarbageCleaning();
  void AllGarbageCleaned();
  void AssignGarbageCleaningEvent(int index);
  void RemoveGarbageCleaningEvent();
  void TutorialComplete();
  void AlertPlayer();
  void CleanGarbage(int index);
  void ActivateRandomGarbage();
  void RestorePreviousGarbage();
  void AssignButtonUIFunctionality();
  bool GetAllGarbageActiveState() const;
  void StartGarbageGenerationTimer() {}

  int GarbageCount() const { return GarbageAmount; }
  bool IsCleaning() const { return InsideEnclosure; }
  bool IsAlertRaised() const { return GarbageAlert; }

  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void BeginCleaning();
  void SetGarbageAmount();
  void ShowPieceMarkers(bool state);
  void SendAnalytics(const std::string& event) const;
  engine::Routine GenerationTimer(float time);
  engine::Routine SpawnStep(float time);
  engine::Routine SpotCheck(int spot);
  engine::Routine HideHoverButtonLater();
  engine::Routine ShovelLoadLater(float time);
  engine::Routine AllCleanedLater();

  float GarbageeSpawnTime = 0;
  bool AllGarbageActive = false;
  int GarbageAmount = 0;
  bool GarbageAlert = false;
  bool InsideEnclosure = false;
  float GenerationTime = 0;
  bool Generated = false;
};

}  // namespace game
