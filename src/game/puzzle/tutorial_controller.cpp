/*
 * Steps a level's tutorial along through static state shared by all callers, while the registered
 * instance supplies the canvas, pointer and routines. Init builds the steps and starts the first;
 * Approve judges a swipe against the current one, and NextStep moves on. Between steps the pointer
 * loop is stopped and faded out before the next piece is unlocked. After the last step the whole
 * board is released.
 */
#include "game/puzzle/tutorial_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "game/puzzle/movable_controller.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "game/puzzle/ui_controller.h"

namespace game::puzzle {

using engine::Vector2;

void TutorialController::Awake() {
  if (!instance_) instance_ = this;
}

void TutorialController::OnDestroy() {
  // Just the registered instance may clear the shared state; a duplicate being destroyed must not
  // end a running tutorial.
  if (instance_.Get() != this) return;
  instance_ = nullptr;
  steps.clear();
  tutorial = nullptr;
  active_ = false;
  CurrentStepId = -1;
}

void TutorialController::Init(const PuzzleLevel& level) {
  // Holds the address of the caller's level, not a copy, so the level must outlive its use here.
  tutorial = level.tutorial.empty() ? nullptr : &level;
  active_ = tutorial != nullptr;
  steps.clear();
  CurrentStepId = -1;
  if (!instance_) return;
  // Stops the pointer of an earlier level before the canvas is reused.
  instance_->StopPointer();
  engine::SetActive(instance_->tutorialCanvas, active_);
  PuzzleLevelLayer* layer = instance_->database.Get();
  if (!active_) {
    if (layer) layer->MakeAllInteractable();
    return;
  }
  // A step whose piece cannot be looked up is kept with a null piece, so step numbers still match
  // the level's list.
  for (const TutorialStepData& s : level.tutorial)
    steps.push_back({layer ? layer->Piece(s.carId) : nullptr, s.direction});
  CurrentStepId = 0;
  SetInteractables();
  UIController::SetReplayButtonVisibility(false);
  UIController::SetSkipButtonVisibility(false);
}

void TutorialController::SetInteractables() {
  if (!instance_ || CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return;
  const TutorialStep& step = steps[static_cast<std::size_t>(CurrentStepId)];
  if (PuzzleLevelLayer* layer = instance_->database.Get(); layer && step.movable)
    layer->MakeOnlyInteractable(layer->IndexOf(*step.movable));
  // The handle is kept so that StopPointer can end this loop, which otherwise repeats for as long
  // as the piece exists.
  instance_->pointerCase_ = instance_->StartRoutine(instance_->PointerLoop(step));
}

// Positive x gives Left and positive y gives Down, the reverse of the on-screen movement
// PointerLoop shows for them. For example (30, -10) is Left, and (20, 20) is a tie and gives Down.
SwipeDirection TutorialController::DirectionOf(Vector2 d) {
  const float ax = std::abs(d.x), ay = std::abs(d.y);
  if (ax > ay) return d.x > 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return d.y > 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

bool TutorialController::Approve(Vector2 inputDelta) {
  if (!active_ || CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return false;
  return DirectionOf(inputDelta) == steps[static_cast<std::size_t>(CurrentStepId)].direction;
}

void TutorialController::NextStep() {
  if (!active_) return;
  // Advances before the fade, so Approve already judges by the new step while the old pointer
  // fades. With two steps, 0 becomes 1 and continues; 1 becomes 2, which equals the size, and the
  // tutorial ends.
  ++CurrentStepId;
  if (!instance_) return;
  instance_->StopPointer();
  if (CurrentStepId < static_cast<int>(steps.size())) {
    instance_->StartRoutine(instance_->NextAfterFade());
    return;
  }
  CurrentStepId = -1;
  active_ = false;
  instance_->StartRoutine(instance_->EndTutorial());
}

void TutorialController::StopPointer() { StopRoutine(pointerCase_); }

engine::Routine TutorialController::NextAfterFade() {
  // Starts from the current alpha because the loop may have been stopped mid-fade: a pointer at
  // 0.4 goes from 0.4 to 0 without a jump.
  co_await FadePointer(pointerImage ? pointerImage->color.a : 0, 0, 0.5f);
  SetInteractables();
}

engine::Routine TutorialController::EndTutorial() {
  co_await FadePointer(pointerImage ? pointerImage->color.a : 0, 0, 0.5f);
  engine::SetActive(tutorialCanvas, false);
  // The other pieces are released only after the fade, though active_ was already cleared in
  // NextStep.
  if (database) database->MakeAllInteractable();
  UIController::SetSkipButtonVisibility(true);
}

engine::Routine TutorialController::FadePointer(float from, float to, float seconds) {
  float t = 0;
  for (;;) {
    // Capping at 1 makes the last write land exactly on the target, however long the final frame
    // was.
    const float k = std::min(t / seconds, 1.0f);
    if (pointerImage) pointerImage->color.a = from + (to - from) * k;
    if (k >= 1) co_return;
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
  }
}

// Scales screen pixels to canvas units: x 480 on a 1920-pixel screen with a canvas 960 wide gives
// 480 * 960 / 1920 = 240. Without a camera or a positive pixel size it returns the origin, which
// also avoids dividing by zero.
Vector2 TutorialController::CanvasPoint(engine::Vector3 world) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0, 0};
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  const Vector2 pixels = camera->PixelSize();
  const Vector2 canvas =
      tutorialCanvasRect ? tutorialCanvasRect->CanvasSize(pixels) : pixels;
  if (pixels.x <= 0 || pixels.y <= 0) return {0, 0};
  return {screen.x * canvas.x / pixels.x, screen.y * canvas.y / pixels.y};
}

// Takes the step by value because the shared list can be cleared while this routine is suspended.
engine::Routine TutorialController::PointerLoop(TutorialStep step) {
  if (!step.movable || !pointerImage) co_return;
  engine::UiRect* rect = pointerImage->GetComponent<engine::UiRect>();
  for (;;) {
    // Taken afresh each round: the camera moves between the menu and game views.
    co_await engine::NextFrame();
    // Tested again after each wait, since the piece may have gone in the meantime; the rest of the
    // round uses just the points computed from it here.
    if (!step.movable) co_return;
    const engine::Vector3 lift{0, 1, 0};
    Vector2 start = CanvasPoint(step.movable->BackPosition() + lift);
    Vector2 end = CanvasPoint(step.movable->ForwardPosition() + lift);
    const Vector2 d = end - start;
    bool wrongWay = false;
    switch (step.direction) {
      case SwipeDirection::Left: wrongWay = d.x > 0; break;
      case SwipeDirection::Up: wrongWay = d.y < 0; break;
      case SwipeDirection::Right: wrongWay = d.x < 0; break;
      case SwipeDirection::Down: wrongWay = d.y > 0; break;
    }
    // The piece may face against the step's swipe. For Left with start x 300 and end x 500, d.x is
    // 200, so the ends are swapped and the hand moves from 500 to 300.
    if (wrongWay) std::swap(start, end);
    if (rect) rect->anchoredPosition = start;
    co_await FadePointer(0, 1, 0.5f);
    float t = 0;
    while (t < 1.5f) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      const float k = engine::Evaluate(engine::Ease::InOutSine, std::min(t / 1.5f, 1.0f));
      if (rect) rect->anchoredPosition = start + (end - start) * k;
    }
    co_await FadePointer(1, 0, 0.5f);
    co_await engine::WaitForSeconds(1.5f);
  }
}

}  // namespace game::puzzle
