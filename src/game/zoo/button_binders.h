// Two small binders that attach scene-configured actions to shared buttons:
// AssignButtonEventNew for any button, AssignUnlockPanelEvents for the zoo's
// pay-to-unlock panel (its cost label, its unlock button and the action run
// once paid). A missing button is logged and the binding is not made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
}

namespace game {

class AssignButtonEventNew : public engine::Component {
 public:
  engine::Ref<engine::Button> Button;
  engine::SceneEvent<> OnButtonClick;

  void AssignEvents();
  void CancelEvents();
};

class AssignUnlockPanelEvents : public engine::Component {
 public:
  engine::Ref<engine::Button> UnlockButton;
  engine::SceneEvent<> OnUnlock;
  int unlockAmount = 0;

  // A negative price in scene data is refused while the scene is built.
  void Awake() override;
  void AssignEvents();
  void CancelEvents();

 private:
  bool refused_ = false;
};

}  // namespace game
