// InteractiveHUD: the world marker over a target (an enclosure, a station)
// whose on-screen button points the guiding path at it. It looks for the
// marker's on-screen instance 2 s (real time) after it starts or is enabled,
// then every 0.5 s until it is there, and binds the button on its third child.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class WorldMarker;
}  // namespace engine

namespace game {

class InteractiveHUD : public engine::Component {
 public:
  engine::Ref<engine::WorldMarker> HUD_Element;
  engine::Ref<engine::GameObject> PathDeactivator;
  bool AssignOnActiviation = false;
  engine::Ref<engine::Button> HUDButtton;
  engine::Ref<engine::GameObject> OnscreenHudElementPRefab;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void AssignButtonFunctionality();
  void ButtonFuncitonality();
  void AssignPathToThisHUD(bool state);

 private:
  engine::Routine FindMarker();
  engine::RoutineHandle finding_;
};

}  // namespace game
