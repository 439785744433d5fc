// The puzzle's touch layer: PieceSwipe latches an animal on a press (only
// while it is interactable) and sends it once the finger has moved more than
// 50 px; PuzzleTapArea takes the taps that hit no piece or prop.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_handler.h"

namespace game::puzzle {

class MovableController;

class PieceSwipe : public engine::Component, public engine::IPointerHandler {
 public:
  engine::Ref<MovableController> movable;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;

 private:
  bool latched_ = false;
  bool sent_ = false;
};

class PuzzleTapArea : public engine::Component, public engine::IPointerHandler {
 public:
  void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace game::puzzle
