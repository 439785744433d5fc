// CameraState: the pose and lens a virtual camera asks for (and what a blend
// between two of them gives). CameraBlend: how the director moves from one
// live virtual camera to the next.
#pragma once

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/tween/animation_curve.h"

namespace engine {

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60;
  float orthographicSize = 5;

  // Position and lens by `t`, rotation by spherical interpolation.
  static CameraState Mix(const CameraState& a, const CameraState& b, float t);
};

// Cut: no blend. EaseInOut: slow at both ends. EaseIn: slow into the incoming
// shot; EaseOut: slow out of the outgoing one. HardIn: slow out, accelerating
// into the incoming shot; HardOut: the reverse. Custom: `curve` over 0..1.
enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlend {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float duration = 2;
  AnimationCurve curve;

  static CameraBlend Cut() { return {CameraBlendStyle::Cut, 0, {}}; }
  // The weight of the incoming shot at `t` of 0..1 through the blend.
  float Weight(float t) const;
  bool IsCut() const { return style == CameraBlendStyle::Cut || duration <= 0; }
};

// When the director evaluates the cameras: after every frame, after every
// physics step, or smart (after the frame; our targets move in the frame).
enum class CameraUpdateMethod { LateUpdate, FixedUpdate, SmartUpdate };

}  // namespace engine
