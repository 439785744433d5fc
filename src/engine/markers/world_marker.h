// The navigation-marker kit: a WorldMarker on a world target gets an on-screen
// marker that follows it, made and placed by the scene's MarkerLayer. When the
// target is off screen (or behind the camera) the marker is clamped to the
// screen edge and points at it with an arrow. The on-screen instance has three
// children in this order: 0 "Icon" (image), 1 "Label" (text), 2 "Button".
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class WorldMarker : public Component {
 public:
  Vector3 offset{0, 3, 0};
  std::string label;
  Color color{1, 0.8f, 0.2f, 1};
  bool clampToEdge = true;
  // Shown only within this distance of the camera (0: at any distance).
  float showWithin = 0;

  // The on-screen instance; null until a marker layer has made it.
  GameObject* OnScreenElement() const { return onScreen_.Get(); }
  Vector3 TargetPoint() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class MarkerLayer;
  Ref<GameObject> onScreen_;
};

// On the on-screen instance: where it stands this frame, for the window.
class OnScreenMarker : public Component {
 public:
  Ref<WorldMarker> target;
  bool offScreen = false;
  // Toward the target, in degrees clockwise from screen up (when off screen).
  float arrowAngle = 0;
  Vector2 screenPosition{0, 0};  // pixels, origin bottom left
  float screenRadius = 0;        // half the marker's size in pixels
};

}  // namespace engine
