// GameManager: the scene's frame dispatcher. Busy components register a
// callback on its per-frame or per-physics-step list instead of being ticked by
// the engine one by one; managers join its initialisation list, which it runs
// once on its first frame before bringing the player into its starting form.
// The player's human form and the hoverboard buttons: game_manager_forms.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/core/instance.h"
#include "game/player/speed_parameters.h"
#include "game/zoo/checkpoint_data.h"

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

namespace game {

class ControllerInputManager;
class CharacterController;
struct Grounder;

class GameManager : public engine::Component, public LookupInstance<GameManager> {
 public:
  using Tick = engine::CallbackList<void()>;
  using Entry = engine::Callback<void()>;
  using Object = engine::Ref<engine::GameObject>;

  Tick m_InitAllBehavior;
  Tick m_TickUpdate;
  Tick m_FixedTickUpdate;
  // The player's animated body; its object carries the ControllerInputManager.
  engine::Ref<engine::Animator> Player;

  // Forms and hoverboard.
  Object HoverBoard;
  engine::Ref<CharacterController> Character_Controller;
  Object BoostButton;
  Object HoverboardButton;
  Object hoverboardButtonOff;
  Object TutorialHoverboardOn, TutorialBoost;
  std::shared_ptr<CheckpointScriptableData> ZooCh1Data;
  std::vector<Object> PlayableCharacters;
  std::vector<Object> DinoMeshes;
  std::vector<Object> RidingAnimalsMeshes;
  std::vector<std::shared_ptr<const engine::AnimatorController>> PlayableCharControllers;
  std::vector<SpeedParameters> CharacterSpeed;
  std::shared_ptr<const Grounder> DefaultGrounder;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void TimeScale(float time);
  void InitAllBehavior();
  ControllerInputManager* Controller() const { return Controller_.Get(); }

  void SwitchToOtherPlayer();
  void HoverboardButtonsCheck(int index);
  void HoverboardButtonsCheckNoPref(int index);
  void HoverboardButtonsCheckNoCondition(int index);
  void CheckHoverboardTutorial();
  void SetControlls(bool value);

  // Scene operations.
  void SetPlayerPosition(const engine::Transform& t);
  void SetPlayerPosition(engine::Vector3 V3);
  void ResetGame();
  void ShowAdds();
  void RewardedAds();
  void RateUs();
  void GoogleAnalytic(const std::string& Msg);

  // Registration helpers for the tick lists; no-ops without a GameManager.
  static void AddTick(Entry entry);
  static void RemoveTick(const Entry& entry);
  static void AddFixedTick(Entry entry);
  static void RemoveFixedTick(const Entry& entry);
  static void AddInit(Entry entry);

 private:
  void ApplySpeeds(const SpeedParameters& speeds);

  engine::Ref<ControllerInputManager> Controller_;
  engine::Ref<engine::Animator> SelectedCharAnim;
};

}  // namespace game
