#include "game/player/player_teleport.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "game/player/camera_manager.h"

namespace game {

namespace {

const engine::PropertyId& VanishProperty() {
  static const engine::PropertyId id("_Vanish");
  return id;
}

// One frame of real time as long as this frame; a paused frame (0 s) still
// waits for the next frame instead of resuming at once.
engine::Routine WaitOneFrame() {
  float frame = engine::Time::DeltaTime();
  if (frame > 0)
    co_await engine::WaitForSecondsRealtime{frame};
  else
    co_await engine::NextFrame{};
}

}  // namespace

void PlayerTeleportControlller::Awake() { ClaimInstance(this); }

void PlayerTeleportControlller::OnEnable() { SetVanish(0); }

void PlayerTeleportControlller::OnDisable() { SetVanish(0); }

void PlayerTeleportControlller::SetTarget(const engine::Transform& target) {
  targetPosition_ = target.Position();
  targetRotation_ = target.Rotation();
}

void PlayerTeleportControlller::Teleport() {
  StartRoutine(Fade(VanishData, true));
  StartRoutine(VanishWatch());
}

void PlayerTeleportControlller::SetVanish(float amount) {
  for (const engine::MaterialPtr& m : PlayerMaterialsFemale)
    if (m) m->SetFloat(VanishProperty(), amount);
  for (const engine::MaterialPtr& m : PlayerMaterialsMale)
    if (m) m->SetFloat(VanishProperty(), amount);
}

engine::Routine PlayerTeleportControlller::Fade(TeleportEffectData data, bool rising) {
  float v = data.StateStartVal;
  for (;;) {
    co_await WaitOneFrame();
    // The threshold test comes before the write: the last value written is
    // the last one short of the threshold.
    if (rising && v >= data.StateStop) {
      Vanished = true;
      co_return;
    }
    if (!rising && v <= data.StateStop) {
      // The last write fell short of the threshold: without this the keeper
      // would stay faintly see-through after every teleport.
      SetVanish(0);
      Vanished = false;
      co_return;
    }
    SetVanish(v);
    v += (data.StateEndVal - v) * engine::Clamp01(EffectSpeed * engine::Time::DeltaTime());
  }
}

engine::Routine PlayerTeleportControlller::VanishWatch() {
  do {
    co_await WaitOneFrame();
  } while (!Vanished);
  if (Player) Player->SetPositionAndRotation(targetPosition_, targetRotation_);
  StartRoutine(ResetCameraAfterDelay());
  StartRoutine(Fade(VisibleData, false));
}

engine::Routine PlayerTeleportControlller::ResetCameraAfterDelay() {
  co_await engine::WaitForSecondsRealtime{0.2f};
  if (CameraManager* rig = CameraManager::Instance()) rig->CameraResetBack();
}

}  // namespace game
