// TutorialController: the guided levels. Only the current step's piece may be
// swiped, and only the step's way; a hand pointer on the tutorial canvas shows
// the swipe, looping until the step is done.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/puzzle_level.h"

namespace game::puzzle {

class MovableController;
class PuzzleLevelLayer;

class TutorialController : public engine::Component {
 public:
  struct TutorialStep {
    engine::Ref<MovableController> movable;
    SwipeDirection direction = SwipeDirection::Up;
  };

  engine::Ref<PuzzleLevelLayer> database;
  engine::Ref<engine::GameObject> tutorialCanvas;
  engine::Ref<engine::Canvas> tutorialCanvasRect;
  engine::Ref<engine::Image> pointerImage;

  static inline std::vector<TutorialStep> steps;
  static inline const PuzzleLevel* tutorial = nullptr;
  static inline int CurrentStepId = -1;

  static bool Active() { return active_; }
  static void Init(const PuzzleLevel& level);
  static void NextStep();
  // The screen way of a swipe; ties count as vertical.
  static SwipeDirection DirectionOf(engine::Vector2 inputDelta);
  static bool Approve(engine::Vector2 inputDelta);
  static void SetInteractables();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine PointerLoop(TutorialStep step);
  engine::Routine FadePointer(float from, float to, float seconds);
  engine::Routine EndTutorial();
  engine::Routine NextAfterFade();
  engine::Vector2 CanvasPoint(engine::Vector3 world) const;
  void StopPointer();

  static inline engine::Ref<TutorialController> instance_;
  static inline bool active_ = false;
  engine::RoutineHandle pointerCase_;
};

}  // namespace game::puzzle
