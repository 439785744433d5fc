// CameraDirector: sits on the main camera and drives it from the virtual
// cameras. Each update (after the frame, or after each physics step, as
// updateMethod says) it takes the highest-priority live virtual camera; when
// that changes it blends from the current view with defaultBlend (a cut is
// immediate). It adds impulse shakes and writes the pose and lens to its
// object and its Camera.
#pragma once

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"

namespace engine {

class VirtualCamera;

class CameraDirector : public Component {
 public:
  CameraBlend defaultBlend;
  CameraUpdateMethod updateMethod = CameraUpdateMethod::SmartUpdate;
  bool ignoreTimeScale = false;
  bool listenToImpulses = true;

  VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // 0..1 through the running blend (1 when not blending).
  float BlendProgress() const;
  const CameraState& Output() const { return output_; }

  // Evaluates now, whatever the timing; tests and the window may call it.
  void ManualUpdate(float dt);

  void LateUpdate() override;
  void FixedUpdate() override;
  void OnEnable() override;

 private:
  VirtualCamera* PickLive() const;
  void Apply();

  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;
  CameraState fromSnapshot_;
  CameraBlend blend_;
  float blendElapsed_ = 0;
  bool blending_ = false;
  bool hasOutput_ = false;
  CameraState output_;
};

}  // namespace engine
