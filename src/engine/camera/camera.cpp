/*
 * Converts between world, viewport and screen space, tests bounds against the view and builds the
 * matrices for drawing. In camera space z grows forward; the viewport runs from 0 to 1 across the
 * picture, and z keeps the distance in world units. The conversions share ExtentAt, so perspective
 * and orthographic cameras differ in few places. Enabled cameras sit in the world's registry,
 * which the static lookups search.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera_registry.h"
#include "engine/core/transform.h"
#include "engine/fx/renderer.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {

// Keeps a perspective divide finite for points in the camera's own plane.
float SafeDepth(float z) {
  constexpr float kTiny = 1e-6f;
  // Keeps the sign, so a point just behind the camera stays behind; exact zero counts as in front.
  return std::abs(z) < kTiny ? (z < 0 ? -kTiny : kTiny) : z;
}

}  // namespace

// This is the live list: enabling or disabling a camera while walking it changes it underfoot.
const std::vector<Camera*>& Camera::AllEnabled() {
  return World::Get().System<CameraRegistry>().cameras;
}

// With several tagged cameras, the one earliest in the registry wins.
Camera* Camera::Main() {
  auto* registry = World::Get().FindSystem<CameraRegistry>();
  if (!registry) return nullptr;
  for (Camera* c : registry->cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

// The registry holds plain pointers, so OnDisable has to run before the camera is destroyed.
void Camera::OnEnable() { gameObject().world().System<CameraRegistry>().cameras.push_back(this); }

void Camera::OnDisable() {
  CameraRegistry::Remove(gameObject().world().System<CameraRegistry>().cameras, this);
}

void Camera::SetPixelSize(Vector2 size) {
  // Empty sizes are dropped and the last good one kept, since Aspect and the screen conversions
  // divide by it.
  if (size.x > 0 && size.y > 0) pixelSize_ = size;
}

float Camera::Aspect() const { return aspect_ > 0 ? aspect_ : pixelSize_.x / pixelSize_.y; }

float Camera::TanHalfFov() const { return std::tan(fieldOfView * 0.5f * kDeg2Rad); }

// Gives half the width and height of the view. At 60 degrees, aspect 2 and distance 10 that is
// about 11.55 by 5.77; an orthographic view ignores the distance.
Vector2 Camera::ExtentAt(float distance) const {
  if (orthographic) return {orthographicSize * Aspect(), orthographicSize};
  const float h = distance * TanHalfFov();
  return {h * Aspect(), h};
}

// With a 90 degree view and aspect 1, a point 5 to the right and 10 ahead lands at x 0.5 + 5 / 20
// = 0.75. Behind a perspective camera the extents turn negative and mirror x and y, so check that
// z is positive before using them.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Inverse(t.Rotation()) * (world - t.Position());
  const Vector2 ext = ExtentAt(orthographic ? 1 : SafeDepth(local.z));
  return {0.5f + local.x / (2 * ext.x), 0.5f + local.y / (2 * ext.y), local.z};
}

// The inverse of WorldToViewportPoint, with z as the distance ahead. In perspective, z of 0 gives
// the camera's own position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 ext = ExtentAt(viewport.z);
  const Vector3 local{(viewport.x - 0.5f) * 2 * ext.x, (viewport.y - 0.5f) * 2 * ext.y, viewport.z};
  return transform().Position() + transform().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * pixelSize_.x, v.y * pixelSize_.y, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / pixelSize_.x, screen.y / pixelSize_.y, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  Ray ray;
  ray.origin = nearPoint;
  // Perspective rays fan out from the camera, so the near plane must not be at distance zero,
  // where there is no direction to normalize. Orthographic rays run parallel.
  ray.direction = orthographic ? transform().Forward() : Normalized(nearPoint - transform().Position());
  return ray;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay({screen.x / pixelSize_.x, screen.y / pixelSize_.y});
}

// May say yes to a box that is out of view near a corner of the view volume, because no single
// plane has all of it outside; a box that is in view is not rejected.
bool Camera::Sees(const Bounds& b) const {
  const Transform& t = transform();
  const Quaternion toLocal = Inverse(t.Rotation());
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the signs: 5 gives +x, -y, +z.
    const Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    corners[static_cast<std::size_t>(i)] = toLocal * (b.center + b.extents * sign - t.Position());
  }
  // Outside when every corner lies beyond one of the six planes.
  const auto allOutside = [&](auto&& outside) {
    return std::all_of(corners.begin(), corners.end(), outside);
  };
  const float tanH = TanHalfFov(), aspect = Aspect();
  const auto halfW = [&](float z) { return orthographic ? orthographicSize * aspect : z * tanH * aspect; };
  const auto halfH = [&](float z) { return orthographic ? orthographicSize : z * tanH; };
  if (allOutside([&](Vector3 c) { return c.z < nearClipPlane; })) return false;
  if (allOutside([&](Vector3 c) { return c.z > farClipPlane; })) return false;
  if (allOutside([&](Vector3 c) { return c.x > halfW(c.z); })) return false;
  if (allOutside([&](Vector3 c) { return c.x < -halfW(c.z); })) return false;
  if (allOutside([&](Vector3 c) { return c.y > halfH(c.z); })) return false;
  if (allOutside([&](Vector3 c) { return c.y < -halfH(c.z); })) return false;
  return true;
}

bool Camera::AnyCameraSees(const Bounds& bounds) {
  auto* registry = World::Get().FindSystem<CameraRegistry>();
  if (!registry) return false;
  for (Camera* c : registry->cameras)
    if (c->Sees(bounds)) return true;
  return false;
}

bool Camera::AnyCameraSees(const Renderer& renderer) {
  // The active check comes first, so bounds are not asked of a disabled renderer.
  return renderer.IsActiveAndEnabled() && AnyCameraSees(renderer.WorldBounds());
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  Matrix4 world = glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  // Camera space looks along +z but glm's default projections look along -z, so z is flipped: a
  // point 10 ahead becomes -10. The transform's scale is left out.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix() const {
  const float aspect = Aspect();
  if (orthographic)
    return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                      orthographicSize, nearClipPlane, farClipPlane);
  // glm takes the vertical angle in radians, matching the half height in ExtentAt.
  return glm::perspective(fieldOfView * kDeg2Rad, aspect, nearClipPlane, farClipPlane);
}

}  // namespace engine
