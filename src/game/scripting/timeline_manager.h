// TimelineManager: the scene's cut-scene desk. PlayFromTimelines starts a
// timeline; while one plays (isTimeLine) the gameplay controls, the player's
// look-at IK and its animator are handed to it and the camera director updates
// on the timeline's clock. The skip button opens a panel that pauses the
// timeline; confirming jumps to 0.1 s before the end and asks for a rewarded ad.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace engine {
class Button;
class PlayableDirector;
struct AnimatorController;
}  // namespace engine

namespace game {

class TimelineHandler;

class TimelineManager : public engine::Component, public LookupInstance<TimelineManager> {
 public:
  bool InitFromGameManager = true;
  engine::Ref<engine::Button> SkipPanelButton;
  engine::Ref<engine::Button> SkipButton;
  engine::Ref<engine::Button> CancelSkipButton;
  engine::Ref<engine::GameObject> SkipPanel;
  engine::Ref<engine::PlayableDirector> playableDirector;
  bool IsTimelinePlaying = false;
  engine::Ref<TimelineHandler> Player;
  engine::Ref<engine::Component> LIK;

  void Awake() override;
  void Start() override;

  void Init();
  void PlayFromTimelines(engine::PlayableDirector& director);
  void isTimeLine(bool status);
  void SkipButtonHandler(bool skipable);
  void SkipPanelOn();
  void SkipCutscene();
  void CancelSkip();
  void SetRuntimeAnimatorController(std::shared_ptr<const engine::AnimatorController> controller);

  // Where a skip lands: 0.1 s before the end, never before the start.
  static double SkipTime(double duration);
};

}  // namespace game
