/*
 * Does the arithmetic of a shot change: Weight turns blend progress into the incoming shot's
 * share, and Mix applies that share to pose and lens.
 */
#include "engine/camera/camera_state.h"

#include "engine/math/scalar.h"

namespace engine {

// Because t is not clamped here, a custom curve that rises above 1 carries the view past the
// incoming shot.
CameraState CameraState::Mix(const CameraState& a, const CameraState& b, float t) {
  CameraState s;
  s.position = LerpUnclamped(a.position, b.position, t);
  s.rotation = SlerpUnclamped(a.rotation, b.rotation, t);
  s.fieldOfView = LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
  s.orthographicSize = LerpUnclamped(a.orthographicSize, b.orthographicSize, t);
  return s;
}

float CameraBlend::Weight(float t) const {
  t = Clamp01(t);
  // Hermite from (0, 0) to (1, 1) with the given end slopes.
  const auto hermite = [t](float startSlope, float endSlope) {
    const float t2 = t * t, t3 = t2 * t;
    // With both slopes 0 this is 3t² - 2t³; with slopes 0 and 3 it reduces to t³, so HardIn is
    // only at 0.125 halfway through.
    return (t3 - 2 * t2 + t) * startSlope + (-2 * t3 + 3 * t2) + (t3 - t2) * endSlope;
  };
  switch (style) {
    case CameraBlendStyle::Cut: return 1;
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::EaseInOut: return hermite(0, 0);
    case CameraBlendStyle::EaseIn: return hermite(1, 0);
    case CameraBlendStyle::EaseOut: return hermite(0, 1);
    case CameraBlendStyle::HardIn: return hermite(0, 3);
    case CameraBlendStyle::HardOut: return hermite(3, 0);
    case CameraBlendStyle::Custom: return curve.Empty() ? t : curve.Evaluate(t);
  }
  return t;
}

}  // namespace engine
