// MovableController: one animal of the puzzle board. A swipe turns it along
// its own axis and it runs, ramping its speed every physics step, until a
// real contact stops it (it snaps back onto the grid, bounces and the thing
// it hit wobbles) or it enters a road trigger, where it drives a scripted
// finishing path (wait for the road, park, quarter turn, drive off).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/fx/renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "game/puzzle/placement.h"

namespace engine {
class Animator;
}

namespace game::puzzle {

class PuzzleLevelLayer;

// A placed element: its record and kind together, as the level layer hands it over.
struct PlacedElement {
  PlacementRecord record;
  const FieldElement* element = nullptr;
  Cell boardSize;
};

class MovableController : public engine::Component {
 public:
  struct FinishSnap {
    enum class FinishStage { WAITING = 0, MOVING_IN_PARKING = 1, ROTATING = 2, FINISHING = 3 };
    FinishStage stage = FinishStage::WAITING;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 euler{0, 0, 0};
    engine::Vector3 finishPosition{0, 0, 0};
    void Save(FinishStage s, engine::Vector3 p, engine::Vector3 e) {
      stage = s;
      position = p;
      euler = e;
    }
  };
  using FinishStage = FinishSnap::FinishStage;

  struct State {
    engine::Vector3 position{0, 0, 0}, euler{0, 0, 0};
    float speed = 0;
    engine::Vector3 offset{0, 0, 0}, movementDirection{0, 0, 0};
    bool isMoving = false, isFinishing = false, isMovingBackwards = false;
    FinishSnap finishSnap;
  };

  // Scene-configured.
  float acceleration = 40;
  float maxSpeed = 12;
  engine::Ref<engine::Renderer> movableRenderer;
  engine::Ref<engine::Transform> collidablePart;
  // collidablePart's resting local rotation, kept exactly (the wobble's start).
  engine::Vector3 collidableRestEuler{0, 90, 0};
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::ParticleSystem> exhaustParticle;
  engine::Ref<engine::ParticleSystem> hitParticle;
  // The level layer this animal reports to; set by the spawner.
  engine::Ref<PuzzleLevelLayer> level;

  float speed = 0;
  engine::Vector3 offset{0, 0, 0};
  engine::Vector3 movementDirection{0, 0, 0};
  engine::Ref<engine::Rigidbody> rb;
  bool isMoving = false;
  bool isMovingBackwards = false;
  bool isCollisionMovement = false;
  FinishSnap finishSnap;
  float RunWeight = 0;

  bool IsTilting() const { return isTilting_; }
  bool IsWaitingForOtherCarToPass() const { return isWaiting_; }
  bool IsInteractable() const { return isInteractable_; }
  engine::Transform* Road() const { return road_.Get(); }
  bool IsFinishing() const { return isFinishing_; }
  const PlacedElement& Data() const { return data_; }
  ElementSize Size() const { return data_.element ? data_.element->Size : ElementSize{}; }

  engine::Vector3 Position() const;
  void SetPosition(engine::Vector3 p);
  // The yaw as it was last set (exactly), with level pitch and roll.
  engine::Vector3 Euler() const { return {0, yaw_, 0}; }
  void SetYaw(float yaw);
  engine::Vector3 ForwardPosition() const;
  engine::Vector3 BackPosition() const;

  void Init(const PlacedElement& data);
  void Init(const State& state, const PlacedElement& data);
  State CreateState() const;
  // Returns whether the swipe started a run.
  bool TryMove(engine::Vector2 delta);
  void Collide(engine::Vector3 direction);
  void SetInteractable(bool interactable);
  void Disable();

  engine::Routine MoveToFinish(engine::Vector3 finishPosition);
  engine::Routine MoveToFinish(FinishSnap snap);
  engine::Routine MoveToTarget(engine::Vector3 target, bool final);
  engine::Routine MoveInCircle();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Shader properties written to the renderers' blocks.
  static constexpr const char* kAlbedo = "_Albedo";
  static constexpr const char* kGrayscaleIntensity = "_GrayscaleIntensity";
  // The slowest a finishing animal drives, so a zero speed never stalls it.
  static constexpr float kMinFinishSpeed = 1;
  static constexpr float kCircleRadius = 2.5f;
  static constexpr float kBounceDistance = 0.3f;
  static constexpr float kBounceHalfTime = 0.075f;

 private:
  engine::Routine StopNextStep();
  engine::Routine Bounce(engine::Vector3 snapped, engine::Vector3 direction);
  engine::Routine Wobble(engine::Vector3 direction);
  engine::Routine WaitForRoad();
  engine::Routine NudgeForward();
  engine::Routine Shine();
  engine::Routine FadeGrey(bool becameInteractable);
  void WriteLook();
  float FinishSpeed() const;
  void EnterRoad(engine::Transform& road);

  PlacedElement data_;
  float yaw_ = 0;
  bool isTilting_ = false;
  bool isWaiting_ = false;
  bool isInteractable_ = true;
  bool isFinishing_ = false;
  engine::Ref<engine::Transform> road_;
  engine::Color albedo_{0, 0, 0, 0};
  float grey_ = 0;
  engine::RoutineHandle greyFade_, shine_;
};

// The grid cell under a point along one axis: nearest whole number, halves to even.
float SnapHalfEven(float v);

}  // namespace game::puzzle
