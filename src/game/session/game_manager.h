// GameManager: the scene's frame dispatcher (FrameDispatch). Busy components
// register a callback on its per-frame or per-physics-step list instead of
// being ticked by the engine one by one; managers join its initialisation
// list, which it runs once on its first frame before bringing the player into
// its starting form. It sits above every subsystem and reaches into them.
// The player's forms, the hoverboard and its buttons: game_manager_forms.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/core/frame_dispatch.h"
#include "game/core/instance.h"
#include "game/core/speed_parameters.h"
#include "game/core/checkpoint_data.h"

namespace engine {
class Animator;
struct AnimatorController;
class CarController;
}  // namespace engine

namespace game {

class ControllerInputManager;
class CharacterController;
struct Grounder;
class StateIK;
class ActionTrigger;

// A drivable car and the seating action that puts the player in it.
struct ZooCar {
  engine::Ref<engine::CarController> Car;
  engine::Ref<ActionTrigger> Act;
};

class GameManager : public FrameDispatch, public LookupInstance<GameManager> {
 public:
  using Object = engine::Ref<engine::GameObject>;

  // The player's animated body; its object carries the ControllerInputManager.
  engine::Ref<engine::Animator> Player;

  // Forms and hoverboard.
  Object HoverBoard;
  engine::Ref<engine::Transform> CharHoverBoardPos;
  SpeedParameters HoverBoardSpeedSettings;
  engine::Ref<CharacterController> Character_Controller;
  Object BoostButton;
  Object HoverboardButton;
  Object hoverboardButtonOff;
  Object TutorialHoverboardOn, TutorialBoost;
  std::shared_ptr<CheckpointScriptableData> ZooCh1Data;
  std::vector<Object> PlayableCharacters;
  std::vector<Object> DinoMeshes;
  std::vector<Object> RidingAnimalsMeshes;
  using ControllerList = std::vector<std::shared_ptr<const engine::AnimatorController>>;
  std::vector<std::shared_ptr<const engine::AnimatorController>> PlayableCharControllers;
  ControllerList DinoControllers;
  ControllerList RidingAnimalControllers;
  std::vector<SpeedParameters> CharacterSpeed;
  std::vector<SpeedParameters> DinoMoveSpeed;
  std::vector<SpeedParameters> RidingAnimalsMoveSpeed;
  std::shared_ptr<const Grounder> DefaultGrounder;
  // Cars and drive mode.
  std::vector<ZooCar> Cars;
  engine::Ref<engine::CarController> Car;
  engine::Ref<ActionTrigger> Act;
  // The car's entry trigger, shown again when the player leaves the car.
  Object Trigger;
  // The last body pose switched on.
  engine::Ref<StateIK> currentobject;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void TimeScale(float time);
  void InitAllBehavior();
  ControllerInputManager* Controller() const { return Controller_.Get(); }

  void SwitchToOtherPlayer();
  void SwitchToOtherPlayerWithIndex(int index);
  void SwitchToDinoWithIndex(int index);
  void SwitchToRidingAnimalWithIndex(int index);
  void HoverboardButtonsCheck(int index);
  void HoverboardButtonsCheckNoPref(int index);
  void HoverboardButtonsCheckNoCondition(int index);
  void CheckHoverboardTutorial();
  void HoverTutComp();
  void SetHoverboardOnTutPref();
  void BoostTutComplete();
  void SetHoverboardBoostTutPref();
  void ActivateHoverBoard(bool state);
  void HoverBoardBoost(bool boost);
  void ReplaceAniamtorController(std::shared_ptr<const engine::AnimatorController> controller);
  void DriveCar(int index);
  void ChangeToDriveMode(bool isDrive);
  bool Driving() const;
  void MakeChild() {}
  void UnChild();
  void SetControlls(bool value);

  // Scene operations.
  void SetPlayerPosition(const engine::Transform& t);
  void SetPlayerPosition(engine::Vector3 V3);
  void ResetGame();
  void ShowAdds();
  void RewardedAds();
  void RateUs();
  void GoogleAnalytic(const std::string& Msg);

 private:
  void ApplySpeeds(const SpeedParameters& speeds);
  void ApplyGrounder(const SpeedParameters& speeds);
  void SetHovering(bool state);
  void SetBodyController(const ControllerList& controllers, int index);
  void ShowOnlyModel(const std::vector<Object>& models, int index, const char* form);
  void SwitchCharacter(const std::vector<SpeedParameters>& speeds,
                       const std::vector<Object>& models, const ControllerList& controllers,
                       int index, const char* form);
  engine::Routine HideHoverboardButtonsLater();

  engine::Ref<ControllerInputManager> Controller_;
  engine::Ref<engine::Animator> SelectedCharAnim;
  // Name of the selected model's own controller: only logged, so a name is
  // enough and never outlives the model.
  std::string CurrentHoverController;
};

}  // namespace game
