// Swip: a swipe detector. One finger's start and end decide up, down, left
// or right once it lifts past a threshold of 15 % of the screen height (taken
// on the first frame); Space, keypad Enter, P and O stand in for the four
// swipes at a keyboard. Put it only where the keeper's own controls are off
// (the spray gun's close-up), so Space never both jumps and swipes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Camera;
}

namespace game {

class Swip : public engine::Component {
 public:
  engine::LayerMask Mask;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Transform> SwipedTo;
  bool Up_Swipe = true, Down_Swipe = true, Left_Swipe = true, Right_Swipe = true;
  engine::SceneEvent<> UpSwipe_Event, Down_Swipe_Event, swipeLeftEvents, swipeRightEvents;

  void Start() override;
  void Update() override;

  void IsSwipeDown(bool canSwipe) { Down_Swipe = canSwipe; }
  int DragDistance() const { return dragDistance; }
  // The gesture from `first` to `last` (pixels), as a lifted finger is judged.
  void Judge(engine::Vector2 first, engine::Vector2 last);

 private:
  void Keys();
  engine::Vector3 fp{0, 0, 0}, lp{0, 0, 0};
  int dragDistance = 0;
};

}  // namespace game
