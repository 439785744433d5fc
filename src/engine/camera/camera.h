// Camera: what the window renders from. Perspective (vertical field of view) or
// orthographic (half height), an aspect that follows the screen unless set,
// clip planes, and the conversions between world points, viewport (0..1) and
// screen pixels (origin at the bottom left; z is the distance in front of the
// camera). The camera looks along its transform's +Z. Main() is the first
// enabled camera on an active object tagged "MainCamera".
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/fx/bounds.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"

namespace engine {

class Renderer;

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;  // vertical, degrees
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  static Camera* Main();
  // Enabled cameras on active objects, in the order they were enabled.
  static const std::vector<Camera*>& AllEnabled();

  // The window tells every camera the size it draws at.
  Vector2 PixelSize() const { return pixelSize_; }
  void SetPixelSize(Vector2 size);
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // Whether any part of the box lies inside the view volume.
  bool Sees(const Bounds& bounds) const;
  // Whether any enabled camera on an active object sees the box.
  static bool AnyCameraSees(const Bounds& bounds);
  // Whether a shown renderer (enabled, on an active object) is in any view.
  static bool AnyCameraSees(const Renderer& renderer);

  void OnEnable() override;
  void OnDisable() override;

  // The matrices the renderer uses (OpenGL clip space; the view flips Z).
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;

 private:
  float TanHalfFov() const;
  Vector2 ExtentAt(float distance) const;  // half width and height of the view there

  Vector2 pixelSize_{1920, 1080};
  float aspect_ = 0;  // 0: follow the pixel size
};

}  // namespace engine
