/*
 * Turns each press on an animal into at most one swipe, or else a tap, and hands it to the level
 * layer. A press sets the latch, a long enough drag sends the swipe, and sent_ outlives the
 * release so that a click following a swipe is not also a tap.
 */
#include "game/puzzle/piece_swipe.h"

#include "game/puzzle/game_controller.h"
#include "game/puzzle/movable_controller.h"
#include "game/puzzle/puzzle_level_layer.h"

namespace game::puzzle {

void PieceSwipe::OnPointerDown(const engine::PointerEventData&) {
  sent_ = false;
  latched_ = movable && movable->IsInteractable() && !GameController::StartStage &&
             !GameController::WinStage;
}

void PieceSwipe::OnDrag(const engine::PointerEventData& data) {
  if (!latched_ || sent_ || !movable) return;
  if (glm::distance(data.position, data.pressPosition) <= PuzzleLevelLayer::kSwipeThreshold) return;
  sent_ = true;
  // The vector runs from the finger back to the press point: a drag from (100, 100) to (160, 100)
  // gives (-60, 0).
  if (PuzzleLevelLayer* layer = movable->level.Get())
    layer->Swiped(*movable, data.pressPosition - data.position);
}

void PieceSwipe::OnPointerUp(const engine::PointerEventData&) { latched_ = false; }

void PieceSwipe::OnPointerClick(const engine::PointerEventData&) {
  if (sent_ || !movable) return;
  if (PuzzleLevelLayer* layer = movable->level.Get()) layer->Tapped();
}

void PuzzleTapArea::OnPointerClick(const engine::PointerEventData&) {
  if (PuzzleLevelLayer* layer = PuzzleLevelLayer::Instance()) layer->Tapped();
}

}  // namespace game::puzzle
