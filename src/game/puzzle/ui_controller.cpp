/*
 * Connects the level flow to the in-game canvas. Static calls on UIController go through the
 * registered instance to its GameUIController and do nothing if either is absent, so callers need
 * no checks. Button handlers run the other way, into GameController and the level layer.
 * UIController also runs the black fades, one when it starts and one around any action passed to
 * DoHidden.
 */
#include "game/puzzle/ui_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/device_facts.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/puzzle/animal_escape_ads_controller.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/puzzle_feedback.h"

namespace game::puzzle {

namespace {

void Slide(const engine::Ref<engine::UiRect>& rect, engine::Vector2 to) {
  if (!rect) return;
  engine::TweenAnchorPos(*rect, to, 0.5f).SetEase(engine::Ease::OutQuad);
}

}  // namespace

void GameUIController::Awake() {
  // Moves the panel down by the unsafe band at the top of the screen.
  if (safeAreaPanel) safeAreaPanel->anchoredPosition = {0, -UIController::SafeAreaTopOffset()};
}

void GameUIController::ReplayButton() {
  PuzzleLevelLayer* layer = GameController::LevelDatabase();
  // The level layer decides whether a replay is allowed; a refused press makes no sound and leaves
  // the button in place.
  if (!layer || !layer->ReplayPermission()) return;
  GameController::ReplayLevel();
  SetReplayButtonVisibility(false);
  PuzzleFeedback::Play(SoundCue::Button);
}

void GameUIController::SkipButton() {
  PuzzleFeedback::Play(SoundCue::Button);
  if (!AnimalEscapeAdsController::AdsRewarded()) engine::Log::Info("rwarded ad not available");
  GameController::SkipLevel();
}

void GameUIController::FirstLevelButton() { GameController::FirstLevelDev(); }

void GameUIController::NextLevelButton() {
  // Ignored during the win stage, when the win flow itself moves to the next level.
  if (!GameController::DeveloperNavigation() || GameController::WinStage) return;
  // The current level is torn down before the next one is requested.
  if (PuzzleLevelLayer* layer = GameController::LevelDatabase()) layer->DestroyLevel();
  GameController::NextLevel(false);
}

void GameUIController::PreviousLevel() { GameController::PrevLevelDev(); }

void GameUIController::HideButton() { engine::SetActive(devPanel, false); }

void GameUIController::ShopButton() {
  PuzzleFeedback::Play(SoundCue::Button);
  if (PuzzleLevelLayer* layer = GameController::LevelDatabase(); layer && layer->store)
    layer->store->Open();
}

void GameUIController::SetCoinsAmount(int n) { engine::SetText(coinsAmountText, "+" + std::to_string(n)); }

void GameUIController::UpdateCoinsTextMain() {
  engine::SetText(CoinsTextNew, std::to_string(GameController::CoinsCount()));
}

void GameUIController::SetLevelText(int level) {
  if (level < 0) {
    engine::SetText(levelText, "NO LEVELS");
    return;
  }
  // Levels count from zero, and only the label and log add one: level 2 shows "LEVEL 3" but is
  // reported as "AnimalEscape_Lvl_2_start". A negative level returns earlier and reports nothing.
  engine::SetText(levelText, "LEVEL " + std::to_string(level + 1));
  engine::Log::Info("LEVEL " + std::to_string(level + 1));
  AnimalEscapeAdsController::GoogleAnalytic(kLevelAnalyticsPrefix + std::to_string(level) + "_start");
}

void GameUIController::SetReplayButtonVisibility(bool isShown) {
  // Hiding slides the button 200 units sideways and does not deactivate it; the skip button below
  // goes to the opposite side.
  Slide(replayButton, isShown ? engine::Vector2{0, 170} : engine::Vector2{200, 470});
}

void GameUIController::SetSkipButtonVisibility(bool isShown) {
  Slide(skipButton, isShown ? engine::Vector2{0, 370} : engine::Vector2{-200, 470});
}

void GameUIController::ActivateMainUI(bool state) { engine::SetActive(MainUICanvas, state); }

GameUIController* UIController::UI() { return instance_ ? instance_->gameUI.Get() : nullptr; }

void UIController::Awake() {
  // The first instance to wake stays registered; later ones do not replace it.
  if (!instance_) instance_ = this;
}

void UIController::OnDestroy() {
  // A duplicate's destruction leaves the registered instance in place.
  if (instance_.Get() == this) instance_ = nullptr;
}

void UIController::Start() { StartRoutine(OpeningFade()); }

void UIController::SetLevel(int level) {
  if (GameUIController* ui = UI()) ui->SetLevelText(level);
}

// Without an instance there is no fade, but the action still runs, at once; otherwise it runs
// later, when the screen is black. Callers must not count on it being done when this returns.
void UIController::DoHidden(std::function<void()> action) {
  if (!instance_) {
    if (action) action();
    return;
  }
  instance_->StartRoutine(instance_->HiddenFade(std::move(action)));
}

void UIController::SetReplayButtonVisibility(bool isShown) {
  if (GameUIController* ui = UI()) ui->SetReplayButtonVisibility(isShown);
}
void UIController::SetSkipButtonVisibility(bool isShown) {
  if (GameUIController* ui = UI()) ui->SetSkipButtonVisibility(isShown);
}
void UIController::ActivateMainUI(bool state) {
  if (GameUIController* ui = UI()) ui->ActivateMainUI(state);
}
void UIController::UpdateCoinsTextMain() {
  if (GameUIController* ui = UI()) ui->UpdateCoinsTextMain();
}

float UIController::SafeAreaTopOffset() {
  // A negative value means not yet determined; after the first call the stored result is reused.
  if (safeAreaTopOffset < 0) {
    // The desktop window has no unsafe band; a phone's would be reported here.
    safeAreaTopOffset = 0;
  }
  return safeAreaTopOffset;
}

// Steps by unscaled time, so a fade still finishes while game time is slowed or paused. Alpha is
// written before the first wait, so the panel takes its starting value as soon as the fade begins:
// halfway through a 0.3 s fade from 0 to 1, k is 0.5 and so is alpha.
engine::Routine UIController::Fade(float from, float to, float seconds) {
  float t = 0;
  for (;;) {
    const float k = std::min(t / seconds, 1.0f);
    if (blackFadePanel) blackFadePanel->color.a = from + (to - from) * k;
    if (k >= 1) co_return;
    co_await engine::NextFrame();
    t += engine::Time::UnscaledDeltaTime();
  }
}

engine::Routine UIController::OpeningFade() {
  engine::SetActive(blackFadeCanvas, true);
  co_await Fade(1, 0, 0.5f);
  // Switched off once clear, so an invisible panel is not left active over the game.
  engine::SetActive(blackFadeCanvas, false);
}

engine::Routine UIController::HiddenFade(std::function<void()> action) {
  engine::SetActive(blackFadeCanvas, true);
  co_await Fade(0, 1, 0.3f);
  // Runs between the two fades, at full black, so the change it makes is not seen. An empty action
  // still plays both fades.
  if (action) action();
  co_await Fade(1, 0, 0.3f);
  engine::SetActive(blackFadeCanvas, false);
}

}  // namespace game::puzzle
