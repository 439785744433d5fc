// The puzzle's in-game canvas: GameUIController holds the level label, coin
// counters, replay and skip buttons (which slide in and out) and the button
// handlers; UIController is the static facade the level flow calls, plus the
// black fade the scene opens with.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget_group.h"

namespace game::puzzle {

class GameUIController : public engine::Component {
 public:
  engine::Ref<engine::UiRect> safeAreaPanel;
  engine::Ref<engine::UiRect> replayButton;
  engine::Ref<engine::UiRect> skipButton;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> coinsAmountText;
  engine::Ref<engine::Text> CoinsTextNew;
  engine::Ref<engine::GameObject> devPanel;
  engine::Ref<engine::GameObject> MainUICanvas;

  static constexpr const char* kLevelAnalyticsPrefix = "AnimalEscape_Lvl_";

  void Awake() override;

  void ReplayButton();
  void SkipButton();
  void FirstLevelButton();
  void NextLevelButton();
  void PreviousLevel();
  void HideButton();
  void ShopButton();

  void SetCoinsAmount(int n);
  void UpdateCoinsTextMain();
  void SetLevelText(int level);
  void SetReplayButtonVisibility(bool isShown);
  void SetSkipButtonVisibility(bool isShown);
  void ActivateMainUI(bool state);
};

class UIController : public engine::Component {
 public:
  engine::Ref<engine::Image> blackFadePanel;
  engine::Ref<engine::GameObject> blackFadeCanvas;
  engine::Ref<GameUIController> gameUI;

  static UIController* Instance() { return instance_.Get(); }

  static void SetLevel(int level);
  static void DoHidden(std::function<void()> action);
  static void SetReplayButtonVisibility(bool isShown);
  static void SetSkipButtonVisibility(bool isShown);
  static void ActivateMainUI(bool state);
  static void UpdateCoinsTextMain();
  static float SafeAreaTopOffset();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine OpeningFade();
  engine::Routine HiddenFade(std::function<void()> action);
  engine::Routine Fade(float from, float to, float seconds);
  static GameUIController* UI();
  static inline engine::Ref<UIController> instance_;
  static inline float safeAreaTopOffset = -1;
};

}  // namespace game::puzzle
