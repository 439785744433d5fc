// MarkerLayer: the screen layer that holds the on-screen markers of every
// enabled WorldMarker. Put it on a stretched UiRect under a screen canvas;
// each LateUpdate it makes the instances of new markers and places all of
// them from the main camera (see world_marker.h). `ScreenPlacement` is the
// placement itself, kept pure for tests.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class WorldMarker;

struct MarkerPlacement {
  Vector2 position{0, 0};  // pixels, origin bottom left
  bool offScreen = false;
  float arrowAngle = 0;  // degrees clockwise from screen up
};

class MarkerLayer : public Component {
 public:
  Vector2 markerSize{84, 84};  // canvas units
  float edgeMargin = 70;       // canvas units kept free at the screen edge

  // Where a target's marker goes on a screen of `screen` pixels: `projected`
  // is the camera's screen point (z < 0 behind the camera), `margin` pixels.
  static MarkerPlacement ScreenPlacement(Vector3 projected, Vector2 screen, float margin,
                                         bool clampToEdge);

  void LateUpdate() override;

 private:
  GameObject& MakeInstance(WorldMarker& marker);
  void Place(WorldMarker& marker, const Camera& camera, float scale);
};

}  // namespace engine
