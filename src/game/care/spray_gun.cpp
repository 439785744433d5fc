/*
 * Runs the spraying game one physics step at a time. FixedUpdate sends the marker to a random aim
 * point, casts a ray from the nozzle through the marker, and turns the button and the ray's result
 * into a hit or a dodge. MoveTo carries the marker over several frames and hands control back by
 * clearing hasArrived, which lets FixedUpdate pick the next point. Supply and damage are counted
 * against 100, while the gauges take them as fractions of 1. Either ending fires its event and
 * switches the object off.
 */
#include "game/care/spray_gun.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/player/camera_manager.h"

namespace game {

namespace {

// Acts only on a change, because FixedUpdate calls it every step and a plain Play or Stop would be
// repeated all the time.
void Stream(const engine::Ref<engine::ParticleSystem>& stream, bool on) {
  if (!stream) return;
  if (on && !stream->IsPlaying()) stream->Play();
  if (!on && stream->IsPlaying()) stream->Stop();
}

}  // namespace

bool GunMechanics::ValidateSceneData(engine::Scene& scene) const {
  if (AimPoints && AimPoints->ChildCount() > 0) return true;
  scene.ReportDataError("GunMechanics '" + gameObject().Name() + "' has no aim points");
  return false;
}

void GunMechanics::Restart(float supply) {
  // Stops a move left from the last game first; otherwise its ending would clear hasArrived during
  // the new game and start a second move beside the first. Switching the object back on after a
  // finished game is left to the caller.
  StopAllRoutines();
  TotalAmount = supply;
  currentDamageStatus = 0;
  hasArrived = false;
  Hit = Dodge = false;
  canPlaySound = true;
  WaitForNextSound = 0;
  if (AttackGuage) AttackGuage->SetValue(TotalAmount / 100);
  if (EnemyDamageGuage) EnemyDamageGuage->SetValue(0);
}

void GunMechanics::FixedUpdate() {
  if (!AimPoints || AimPoints->ChildCount() == 0) return;
  // Despite its name, hasArrived is true from the moment a move starts until MoveTo has finished
  // its pause. It keeps a second move from starting.
  if (!hasArrived) {
    currentPoint = engine::Random::Range(0, AimPoints->ChildCount());
    // Drawing the previous point again ends the whole step, input and scoring included; the next
    // step draws anew.
    if (currentPoint == oldPoint) {
      engine::Random::Range(0, AimPoints->ChildCount());  // drawn and unused, as the rule goes
      return;
    }
    oldPoint = currentPoint;
    hasArrived = true;
    StartRoutine(MoveTo(AimPoints->GetChild(currentPoint)));
  }
  m_Input = engine::Input::GetButton("Pee");
  Stream(PeeParticle, m_Input);
  engine::Vector3 point{0, 0, 0};
  // Tested even when the button is up, so the crosshair shows whether a spray would hit.
  const bool onTargetNow = LineHitsTarget(point);
  if (CrossHair) CrossHair->color = onTargetNow ? onTarget : offTarget;
  if (m_Input) {
    if (onTargetNow) OnHit(point); else OnDodge();
    if (canPlaySound && BabyAudioSource && !BabyAudioSource->IsPlaying() && !BabySfx.empty()) {
      BabyAudioSource->PlayOneShot(BabySfx[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(BabySfx.size())))]);
      // Allows one baby sound per press; letting go of the button sets it back.
      canPlaySound = false;
    }
  } else {
    // Letting go also ends the pause between sounds, so the next press can be heard at once.
    WaitForNextSound = 0;
    Dodge = Hit = false;
    canPlaySound = true;
  }
  if (Target) {
    Target->SetBool("Hit", Hit);
    Target->SetBool("Dodge", Dodge);
  }
  if (PeeParticle) PeeParticle->transform().LookAt(transform().Position());
  // A last hit that fills the gauge wins even if it also empties the supply.
  if (currentDamageStatus >= 100) {
    OnCompleteEvents.Invoke();
    gameObject().SetActive(false);
  } else if (TotalAmount <= 0) {
    OnFailedEvents.Invoke();
    gameObject().SetActive(false);
  }
  if (WaitForNextSound > 0) WaitForNextSound -= engine::Time::FixedDeltaTime();
}

// The ray does not stop at the marker, so a target behind it counts too, and layerMask alone
// decides what can be hit. The point is written only on a hit.
bool GunMechanics::LineHitsTarget(engine::Vector3& point) const {
  if (!PeeParticle) return false;
  const engine::Vector3 from = PeeParticle->transform().Position();
  const engine::Vector3 direction = transform().Position() - from;
  // With the nozzle on top of the marker there is no direction to normalize, so this counts as a
  // miss.
  if (engine::Magnitude(direction) < 1e-5f) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(from, engine::Normalized(direction), hit, engine::Physics::kInfinity, layerMask))
    return false;
  point = hit.point;
  return true;
}

void GunMechanics::OnHit(engine::Vector3 point) {
  Dodge = false;
  Hit = true;
  // Counted per physics step, not per second: at the default 0.9, 111 hits give 99.9 and the 112th
  // wins. Those hits use about 1.12 of the supply at the default 0.01.
  currentDamageStatus += Damage;
  if (EnemyDamageGuage) EnemyDamageGuage->SetValue(currentDamageStatus / 100);
  TotalAmount -= AttackAmount;
  if (AttackGuage) AttackGuage->SetValue(TotalAmount / 100);
  if (Impact) {
    Impact->transform().SetPosition(point);
    if (!Impact->IsPlaying()) Impact->Play();
  }
  if (CameraManager* cameras = CameraManager::Instance()) cameras->Shake();
  TryPlay(HitSfx);
}

void GunMechanics::OnDodge() {
  Dodge = true;
  Hit = false;
  TotalAmount -= AttackAmount;
  if (AttackGuage) AttackGuage->SetValue(TotalAmount / 100);
  if (Impact) Impact->Stop();
  TryPlay(DodgeSfx);
}

// Hits and dodges share one 1.5 second pause, so a hit sound also holds back a dodge sound.
// FixedUpdate counts the pause down.
void GunMechanics::TryPlay(const std::vector<engine::AudioClipPtr>& clips) {
  if (!_audioSource || _audioSource->IsPlaying() || WaitForNextSound > 0 || clips.empty()) return;
  _audioSource->PlayOneShot(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
  WaitForNextSound = 1.5f;
}

// The marker's local pose toward the point's world pose: our scenes keep the
// marker at the root, where the two agree.
engine::Routine GunMechanics::MoveTo(engine::Ref<engine::Transform> point) {
  // The start pose is taken once so that the blend runs evenly: with a duration of 2, half a
  // second gives t = 0.25. A duration of 0 jumps straight to the point.
  const engine::Vector3 fromPosition = transform().LocalPosition();
  const engine::Quaternion fromRotation = transform().LocalRotation();
  float elapsed = 0;
  // If the point disappears on the way, the loop ends but the pause and the release of hasArrived
  // still follow, so the game can pick another point.
  while (point) {
    const float t = movementDuration > 0 ? std::clamp(elapsed / movementDuration, 0.0f, 1.0f) : 1.0f;
    transform().SetLocalPosition(engine::Lerp(fromPosition, point->Position(), t));
    transform().SetLocalRotation(engine::Slerp(fromRotation, point->Rotation(), t));
    if (t >= 1) break;
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  if (Impact) Impact->Stop();
  co_await engine::WaitForSeconds{waitBeforeMoving};
  hasArrived = false;
}

void PeeGun::Update() {
  using engine::Input;
  if (Input::GetKeyDown(engine::Key::Space) && PeeParticle) PeeParticle->Play();
  if (Input::GetKeyUp(engine::Key::Space)) {
    if (PeeParticle) PeeParticle->Stop();
    if (AimPoint && AimPoint->Impact) AimPoint->Impact->Stop();
  }
  if (PeeParticle && Aim) PeeParticle->transform().LookAt(Aim->Position());
}

}  // namespace game
