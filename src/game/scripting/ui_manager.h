// UIManager: the scene's HUD. It shows the mission panels, fades the controls
// and HUD out while the player is not in control (isFocus), owns the HUD action
// button, switches walking and driving controls, and loads scenes behind a
// loading screen with a progress bar (ui_manager_loading.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/scene_manager.h"
#include "game/core/instance.h"
#include "game/core/update_optimizer.h"

namespace engine {
class Button;
class Image;
class Text;
class TweenAnimation;
class WidgetGroup;
}  // namespace engine

namespace game {

class FrameDispatch;

class UIManager : public engine::Component,
                  public LookupInstance<UIManager>,
                  public IUpdateOptimizer {
 public:
  bool InitFromGameManager = true;
  engine::Ref<engine::Button> ActionButton;
  engine::Ref<engine::WidgetGroup> ControlsGroup;
  engine::Ref<engine::WidgetGroup> HUDIndicatorGroup;
  engine::Ref<engine::WidgetGroup> HUDGroup;
  engine::Ref<engine::GameObject> TimelineCanvas;
  engine::Ref<engine::TweenAnimation> HintPanel;
  std::vector<engine::Ref<engine::GameObject>> PlayerControls;
  std::vector<engine::Ref<engine::GameObject>> CarControls;
  // The on-screen joystick rig, switched on and off as a whole.
  engine::Ref<engine::Component> inputRig;
  engine::Ref<engine::Text> RewardCoinsTxt;
  engine::Ref<engine::Text> MissionRewardTxt;
  engine::Ref<engine::Text> HintTxt;
  engine::Ref<engine::GameObject> MissionCompletePanel;
  engine::Ref<engine::GameObject> MissionFailedPanel;
  engine::Ref<engine::GameObject> PausePanel;
  engine::AudioClipPtr ButtonSound;
  engine::Ref<engine::Button> SkipLevelBtn;
  engine::Ref<engine::Button> NextLevelBtn;
  engine::Ref<engine::Button> RandomLevelBtn;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Image> LoadingSlider;
  engine::Ref<engine::Text> LoadingText;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<FrameDispatch> gameManager;  // the scene's GameManager
  bool isFocus = false;
  int DoubleCoins = 0;

  void Awake() override;
  void OnEnable() override { AddUpdate(); }
  void Start() override;
  void OnDisable() override { RemoveUpdate(); }

  void Init();
  void Focus(bool focus);
  void MissionComplete(int Coins);
  void MissionFailed();
  void ChangeToDriveMode(bool isDrive);
  void HUDFADE(float amount);
  void ChangeHint(const std::string& str);
  void Resume();
  void TimelineCanvasHandle(bool State);
  void PressButton();
  void InputRIgState(bool state);

  // Level flow and scene loading (ui_manager_loading.cpp).
  void Restart();
  void LoadScene(const std::string& str);
  void Next();
  void RandomLevel();
  void SkipLevel();

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override { HudFader(); }

 private:
  void HudFader();
  engine::Routine LoadingRoutine(std::string scene);
};

}  // namespace game
