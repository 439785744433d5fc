// The hoverboards: HoverBoardsHandler (zoo) shows the chosen board with its
// effects, leg set-up and body controller, and sells the boards not yet owned;
// HoverBoardSelection (menus) only chooses the board to show; ParticleHoverBoard
// is the mount/dismount effect whose animation events move the player on and off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
class TweenAnimation;
struct AnimatorController;
}  // namespace engine

namespace game {

class GameManager;

class HoverBoardsHandler : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;
  using Effect = engine::Ref<engine::ParticleSystem>;

  engine::Ref<GameManager> GM;
  std::vector<Object> Hoverboards;
  std::vector<Effect> HoverboardParticlesNormal;
  std::vector<Effect> HoverboardParticlesBoost;
  std::vector<std::shared_ptr<const engine::AnimatorController>> HoverboardPlayerControllers;
  std::vector<Object> HoverboardIKs;
  std::vector<int> HoverboardPrices;
  float ParticleNormalSpeed = 0;
  float ParticleBoostSpeed = 0;
  Object HoverboardSelection;
  engine::Ref<engine::Button> HoverBoardSelectionButton;
  engine::Ref<engine::Button> BuyHoverboardButton;
  engine::Ref<engine::TweenAnimation> PanelAnimation;
  Object PriceBox;
  engine::Ref<engine::Text> PriceText;

  void OnEnable() override;
  void OnDisable() override;

  void ActivateCurrentHoverboard();
  void ActivateHoverboardCheck();
  void SelectHoverboard(int index);
  void SetBoostParticel(bool state);
  void OpenHoverBoardSelection();
  void BuyHoverboard(int index);
  void Set_IK(int index);
  void Set_Anim(int index);

  int CurrentHoverboardIndex() const { return _currentHoverboardIndex; }

 private:
  void ShowHoverboard(int index);
  void ShowOnlyModel(int index);
  void HideShop();
  bool Known(int index) const;

  int _currentHoverboardIndex = 0;
  bool panelopen = false;
};

class HoverBoardSelection : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Hoverboards;
  engine::Ref<engine::Button> HoverBoardSelectionButton;
  std::vector<engine::Ref<engine::Button>> HoverBoardButtons;
  engine::Ref<engine::TweenAnimation> PanelAnimation;
  engine::Ref<engine::TweenAnimation> PanelButtonAnim;
  int currentHoverboard = 0;

  void OpenHoverBoardSelection();
  void SelectHoverboard(int index);

 private:
  bool panelopen = false;
};

class ParticleHoverBoard : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  engine::Ref<engine::GameObject> Particle;

  void ActivateHoverboard();
  void DeactivateHoverboard();
  void ActivateParticle();
  void AnimationComplete();
  // The effect's clip names one of the four operations above.
  void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
