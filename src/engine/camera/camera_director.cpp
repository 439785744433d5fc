/*
 * Turns the shots registered in the world's CameraRegistry into one pose and lens per update.
 * LateUpdate or FixedUpdate, whichever updateMethod selects, calls ManualUpdate, which picks a
 * shot, advances it and any running blend, and hands the result to Apply through output_. That
 * field is also the starting view of the next blend, so the impulse offset is added to a copy and
 * never stored in it.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_registry.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

VirtualCamera* CameraDirector::PickLive() const {
  VirtualCamera* best = nullptr;
  auto* registry = gameObject().world().FindSystem<CameraRegistry>();
  if (!registry) return nullptr;
  for (VirtualCamera* v : registry->virtualCameras) {
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->ActivationStamp() > best->ActivationStamp()))
      best = v;
  }
  return best;
}

float CameraDirector::BlendProgress() const {
  if (!blending_ || blend_.duration <= 0) return 1;
  return blendElapsed_ / blend_.duration;
}

void CameraDirector::OnEnable() {
  output_.position = transform().Position();
  output_.rotation = transform().Rotation();
  // Before a first shot this is false, so that shot cuts in instead of blending from a view nobody
  // chose.
  hasOutput_ = static_cast<bool>(live_);
}

void CameraDirector::ManualUpdate(float dt) {
  VirtualCamera* picked = PickLive();
  if (picked != live_.Get()) {
    if (picked && hasOutput_ && !defaultBlend.IsCut()) {
      // Blend from what is on screen now; mid-blend that is a frozen mix.
      from_ = blending_ ? Ref<VirtualCamera>() : live_;
      fromSnapshot_ = output_;
      blend_ = defaultBlend;
      blendElapsed_ = 0;
      blending_ = true;
    } else {
      blending_ = false;
    }
    live_ = picked;
  }
  VirtualCamera* live = live_.Get();
  if (!live) {
    // Without a shot nothing is applied and the object keeps its last pose; hasOutput_ stays set,
    // so a later shot can blend from there.
    blending_ = false;
    return;
  }
  live->UpdateState(dt);
  if (blending_) {
    blendElapsed_ += dt;
    if (blendElapsed_ >= blend_.duration) {
      blending_ = false;
    } else {
      VirtualCamera* from = from_.Get();
      // An outgoing shot that is still enabled keeps moving during the blend; otherwise its last
      // snapshot stands in.
      if (from && from != live && from->IsCandidate()) {
        from->UpdateState(dt);
        fromSnapshot_ = from->State();
      }
      // With EaseInOut over 2 seconds, 0.5 elapsed is progress 0.25 and a weight of about 0.16.
      output_ = CameraState::Mix(fromSnapshot_, live->State(), blend_.Weight(BlendProgress()));
    }
  }
  if (!blending_) output_ = live->State();
  hasOutput_ = true;
  Apply();
}

void CameraDirector::Apply() {
  Vector3 position = output_.position;
  if (listenToImpulses)
    if (auto* impulses = gameObject().world().FindSystem<CameraImpulses>()) position += impulses->Offset();
  transform().SetPositionAndRotation(position, output_.rotation);
  if (Camera* camera = GetComponent<Camera>()) {
    camera->fieldOfView = output_.fieldOfView;
    camera->orthographicSize = output_.orthographicSize;
  }
}

void CameraDirector::LateUpdate() {
  if (updateMethod == CameraUpdateMethod::FixedUpdate) return;
  ManualUpdate(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void CameraDirector::FixedUpdate() {
  if (updateMethod == CameraUpdateMethod::FixedUpdate) ManualUpdate(Time::DeltaTime());
}

}  // namespace engine
