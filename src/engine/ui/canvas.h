// Canvas: the root of a tree of widgets. It names the reference resolution the
// layout was designed for and scales it to the real screen (matching width,
// height or a blend of both); higher sort orders draw and take clicks on top.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class World;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vector2 referenceResolution{1920, 1080};
  // 0 matches the width, 1 the height, between blends them logarithmically.
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFor(Vector2 screenSize) const;
  // The canvas's own size in canvas units on a screen of this size.
  Vector2 CanvasSize(Vector2 screenSize) const { return screenSize / ScaleFor(screenSize); }
  // A screen pixel (origin bottom left) in canvas units from the canvas corner.
  Vector2 ScreenToCanvasPoint(Vector2 screenPoint, Vector2 screenSize) const {
    return screenPoint / ScaleFor(screenSize);
  }
  // A canvas inside another canvas's tree draws as part of it.
  bool IsRoot() const;

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& AllEnabled(World& world);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
