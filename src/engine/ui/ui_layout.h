// UiLayout: lays every screen-space canvas out on a screen of a given size and
// walks its widgets in draw order (canvases by sort order, then depth first,
// later siblings on top), with each widget's screen rectangle and the combined
// opacity and input flags of the widget groups above it. The window draws from
// this walk and UiHitTest picks from it, so what is seen is what is clicked.
#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class GameObject;
class World;

struct WidgetView {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  Rect2 screenRect;  // pixels, origin at the bottom left
  float canvasScale = 1;
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  int depth = 0;  // 0 for the canvas itself
};

class UiLayout {
 public:
  UiLayout(World& world, Vector2 screenSize) : world_(world), screenSize_(screenSize) {}

  // Every active object under every active root canvas, in draw order.
  void ForEachWidget(const std::function<void(const WidgetView&)>& visit) const;
  // The screen rectangle of one widget, or an empty rectangle at the origin
  // when it is not under an active screen-space canvas.
  Rect2 ScreenRect(const GameObject& widget) const;

 private:
  World& world_;
  Vector2 screenSize_;
};

}  // namespace engine
