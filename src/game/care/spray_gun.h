// The spray gun mini-game. GunMechanics sits on the aim marker, which wanders
// between the children of AimPoints; while the "Pee" button is held the stream
// points at it, and whenever the line from the nozzle to the marker crosses
// the target the damage gauge fills (a hit), otherwise the target dodges. Each
// spraying physics step uses up some supply. Full damage wins, an empty supply
// loses. PeeGun: the keyboard's Space plays the stream at a fixed aim.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class ParticleSystem;
class Slider;
}  // namespace engine

namespace game {

class GunMechanics : public engine::Component {
 public:
  float TotalAmount = 100;
  float AttackAmount = 0.01f;
  float FireRate = 2;
  engine::Ref<engine::ParticleSystem> Impact;
  engine::Ref<engine::ParticleSystem> PeeParticle;
  engine::Ref<engine::Slider> AttackGuage;
  engine::Ref<engine::Image> CrossHair;
  float movementDuration = 2;
  float waitBeforeMoving = 2;
  engine::Ref<engine::Transform> AimPoints;
  engine::Color onTarget{0.2f, 0.9f, 0.3f, 1}, offTarget{1, 1, 1, 1};
  std::string TargetTag = "Player";
  engine::Ref<engine::Animator> Target;
  engine::LayerMask layerMask;
  float Damage = 0.9f;
  engine::Ref<engine::Slider> EnemyDamageGuage;
  engine::SceneEvent<> OnCompleteEvents, OnFailedEvents;
  engine::Ref<engine::AudioSource> _audioSource, BabyAudioSource;
  std::vector<engine::AudioClipPtr> HitSfx, DodgeSfx, BabySfx;

  bool ValidateSceneData(engine::Scene& scene) const override;
  void FixedUpdate() override;
  // A fresh game: full supply, no damage, gauges back, the marker moving.
  void Restart(float supply = 100);

  float DamageDone() const { return currentDamageStatus; }
  bool Hitting() const { return Hit; }
  bool Dodging() const { return Dodge; }

 private:
  void Wander();
  bool LineHitsTarget(engine::Vector3& point) const;
  void OnHit(engine::Vector3 point);
  void OnDodge();
  void TryPlay(const std::vector<engine::AudioClipPtr>& clips);
  engine::Routine MoveTo(engine::Ref<engine::Transform> point);

  float Cooltime = 2;
  bool hasArrived = false;
  int currentPoint = 0, oldPoint = 0;
  float currentDamageStatus = 0;
  bool m_Input = false, Dodge = false, Hit = false, canPlaySound = true;
  float WaitForNextSound = 0;
};

class PeeGun : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> PeeParticle;
  engine::Ref<engine::Transform> Aim;
  engine::Ref<GunMechanics> AimPoint;

  void Update() override;
};

}  // namespace game
