// UiHitTest: what a press at a screen point lands on. The topmost widget that
// catches clicks (an image or label with raycastTarget, or a selectable) under
// the point takes it, and the selectable on it or above it answers, if it is
// interactable. A panel covering a button therefore swallows the press.
#pragma once

#include "engine/math/vector.h"

namespace engine {

class Button;
class GameObject;
class Selectable;
class World;

struct UiHit {
  GameObject* object = nullptr;        // the widget that caught the press
  Selectable* selectable = nullptr;    // what it presses, null if nothing usable
};

class UiHitTest {
 public:
  UiHitTest(World& world, Vector2 screenSize) : world_(world), screenSize_(screenSize) {}

  UiHit At(Vector2 screenPoint) const;
  // The interactable button the press would click, or null.
  Button* ButtonAt(Vector2 screenPoint) const;

 private:
  World& world_;
  Vector2 screenSize_;
};

}  // namespace engine
