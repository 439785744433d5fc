/*
 * Moves one animal from the swipe to its exit. TryMove sets the direction and FixedUpdate carries
 * the animal until a contact or a road trigger takes over: OnCollisionEnter snaps it to the grid
 * and runs Bounce, while EnterRoad starts MoveToFinish, which waits for a gap, drives to the edge,
 * turns a quarter circle and leaves. The flags isMoving, isCollisionMovement and isFinishing_
 * decide whether FixedUpdate or a routine writes the position. Finish stages are saved in
 * finishSnap, so an animal restored from a State resumes its exit.
 */
#include "game/puzzle/movable_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/tween/ease.h"
#include "game/puzzle/obstacle_controller.h"
#include "game/puzzle/puzzle_feedback.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "game/puzzle/wobble.h"

namespace game::puzzle {

using engine::Vector3;

float SnapHalfEven(float v) { return std::nearbyint(v); }

namespace {

std::string Text(Vector3 v) {
  char s[64];
  std::snprintf(s, sizeof s, "(%g, %g, %g)", v.x, v.y, v.z);
  return s;
}

}  // namespace

Vector3 MovableController::Position() const { return transform().Position(); }
void MovableController::SetPosition(Vector3 p) { transform().SetPosition(p); }

void MovableController::SetYaw(float yaw) {
  // The angle is kept beside the rotation because Wobble and MoveInCircle calculate with it;
  // turning the transform directly would leave it stale.
  yaw_ = yaw;
  transform().SetRotation(engine::Euler(0, yaw, 0));
}

// Half the length ahead of the centre: a Size().y of 3 puts the front 1.5 units forward.
Vector3 MovableController::ForwardPosition() const {
  return Position() + transform().Forward() * (static_cast<float>(Size().y) * 0.5f);
}
Vector3 MovableController::BackPosition() const {
  return Position() - transform().Forward() * (static_cast<float>(Size().y) * 0.5f);
}

void MovableController::Awake() {
  isInteractable_ = true;
  rb = GetComponent<engine::Rigidbody>();
}

void MovableController::Start() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  isWaiting_ = false;
  isCollisionMovement = false;
  isTilting_ = false;
}

// Puts the animal at its starting place and clears what an earlier run left behind. Running
// routines are not stopped here; Disable does that.
void MovableController::Init(const PlacedElement& data) {
  data_ = data;
  const Placement p =
      PlacementOf(data.element->Size, data.record.position, data.record.angle, data.boardSize.y);
  SetYaw(p.yaw);
  // OnCollisionEnter needs this offset later to find the cell grid again.
  offset = p.offset;
  SetPosition(p.position);
  speed = 0;
  isMoving = false;
  isMovingBackwards = false;
  movementDirection = Vector3(0);
  isInteractable_ = true;
  isFinishing_ = false;
  isWaiting_ = false;
  road_ = nullptr;
  RunWeight = 0;
  grey_ = 0;
  albedo_ = {0, 0, 0, 0};
  isCollisionMovement = false;
  gameObject().SetLayer(kAnimalLayer);
  WriteLook();
}

// Restores a snapshot made by CreateState, so that a slide or an exit goes on from where it was.
void MovableController::Init(const State& state, const PlacedElement& data) {
  data_ = data;
  speed = state.speed;
  offset = state.offset;
  movementDirection = state.movementDirection;
  isMoving = state.isMoving;
  isMovingBackwards = state.isMovingBackwards;
  isFinishing_ = state.isFinishing;
  finishSnap = state.finishSnap;
  if (isFinishing_) {
    // A finishing animal is placed where its saved stage began, not where the snapshot was taken,
    // because MoveToFinish runs that stage from its start.
    SetPosition(finishSnap.position);
    SetYaw(finishSnap.euler.y);
    gameObject().SetLayer(kFinishingLayer);
    // The routine reads speed and movementDirection, so both must be restored before it starts.
    StartRoutine(MoveToFinish(finishSnap));
  } else {
    SetPosition(state.position);
    SetYaw(state.euler.y);
    gameObject().SetLayer(kAnimalLayer);
  }
  road_ = nullptr;
  isInteractable_ = true;
  grey_ = 0;
  isCollisionMovement = false;
  WriteLook();
}

// A running bounce and the grey look are not recorded; Init begins without them.
MovableController::State MovableController::CreateState() const {
  State s;
  s.position = Position();
  s.euler = Euler();
  s.speed = speed;
  s.offset = offset;
  s.movementDirection = movementDirection;
  s.isMoving = isMoving;
  s.isFinishing = isFinishing_;
  s.isMovingBackwards = isMovingBackwards;
  s.finishSnap = finishSnap;
  return s;
}

bool MovableController::TryMove(engine::Vector2 delta) {
  // Both flags are needed: isMoving drops one fixed step after a hit, while the bounce lasts
  // longer.
  if (isCollisionMovement || isMoving) return false;
  float yaw = 0;
  if (LiesAlongX(data_.record.angle)) {
    // The animal runs against the sign of delta, and the part across its axis is ignored. Lying
    // along x, a delta of (5, 2) sends it to -x with yaw 270; a delta.x of 0 counts as not
    // positive and sends it to +x.
    movementDirection = delta.x > 0 ? Vector3(-1, 0, 0) : Vector3(1, 0, 0);
    yaw = delta.x > 0 ? 270.0f : 90.0f;
    engine::Log::Info("move direction x " + std::to_string(delta.x) + " " + Text(movementDirection));
  } else {
    movementDirection = delta.y > 0 ? Vector3(0, 0, -1) : Vector3(0, 0, 1);
    yaw = delta.y > 0 ? 180.0f : 0.0f;
    engine::Log::Info("move direction z : " + std::to_string(delta.y) + " " +
                      Text(movementDirection));
  }
  SetYaw(yaw);
  isMoving = true;
  speed = 0;
  // Compared after SetYaw, so this tests the new facing. The small threshold absorbs rounding in
  // the rotation.
  const Vector3 d = movementDirection - transform().Forward();
  isMovingBackwards = glm::dot(d, d) >= 1e-10f;
  shine_ = StartRoutine(Shine());
  PuzzleFeedback::Vibrate(Haptic::Short);
  return true;
}

void MovableController::FixedUpdate() {
  const float dt = engine::Time::FixedDeltaTime();
  // Runs for a standing animal too, so the run animation fades out after a stop. At a 0.02 s step
  // it closes 8% of the gap each time, and the min prevents overshoot on long steps.
  RunWeight += ((isMoving ? 1.0f : 0.0f) - RunWeight) * std::min(1.0f, 4 * dt);
  if (Anim) Anim->SetFloat("Run", RunWeight);
  if (!isMoving) return;
  // With maxSpeed 12, acceleration 40 and a 0.02 s step, speed grows by 0.8 a step and peaks after
  // 15. It keeps growing during the exit, where FinishSpeed uses it.
  if (speed < maxSpeed) speed = std::min(speed + acceleration * dt, maxSpeed);
  // While finishing or bouncing, a routine owns the position, and moving it here as well would
  // fight that routine.
  if (!isFinishing_ && !isCollisionMovement) SetPosition(Position() + movementDirection * speed * dt);
}

void MovableController::OnCollisionEnter(const engine::Collision& collision) {
  if (!isMoving || isFinishing_ || !collision.collider) return;
  engine::GameObject& other = collision.collider->gameObject();
  const bool obstacle = other.Layer() == kObstacleLayer;
  if (obstacle) {
    auto* o = other.GetComponentInParent<ObstacleController>();
    if (o && !o->IsTilting()) o->Collide(movementDirection);
  } else if (!other.CompareTag(kWorldSpaceButtonTag)) {
    auto* m = other.GetComponentInParent<MovableController>();
    // A piece that is itself sliding does not wobble, nor does one already wobbling.
    if (m && !m->IsTilting() && !m->isMoving) m->Collide(movementDirection);
  }
  // Further contacts during the bounce still make the others wobble, but one stop gets one snap
  // and one bounce.
  if (isCollisionMovement) return;
  engine::Log::Info(gameObject().Name() + " bumped into " + other.Name());
  if (obstacle) {
    PuzzleFeedback::Play(SoundCue::ObstacleHit);
  } else {
    if (hitParticle) {
      Vector3 lp = hitParticle->transform().LocalPosition();
      // Keeps the effect on the local +z side, the end the animal faces.
      lp.z = std::abs(lp.z);
      hitParticle->transform().SetLocalPosition(lp);
      hitParticle->Play();
    }
    PuzzleFeedback::Play(SoundCue::ShortHorn);
  }
  if (rb) rb->SetVelocity(Vector3(0));
  StartRoutine(StopNextStep());
  const Vector3 p = Position();
  // Takes a third of a cell off along the run before rounding, so an overshoot falls back to the
  // cell already reached. With offset 0.5 and a run to +x, an x of 5.2 gives 4.37, rounds to 4 and
  // snaps to 4.5; plain rounding of 4.7 would land in the next cell at 5.5.
  const Vector3 snapped{SnapHalfEven(p.x - offset.x - movementDirection.x / 3) + offset.x, offset.y,
                        SnapHalfEven(p.z - offset.z - movementDirection.z / 3) + offset.z};
  // Raised before the routine starts, so FixedUpdate stops moving the animal and TryMove refuses
  // swipes.
  isCollisionMovement = true;
  StartRoutine(Bounce(snapped, movementDirection));
  PuzzleFeedback::Vibrate(Haptic::Short);
}

void MovableController::OnTriggerEnter(engine::Collider& other) {
  if (!isMoving || isFinishing_ || isCollisionMovement) return;
  if (!other.gameObject().CompareTag(kRoadTag)) return;
  EnterRoad(other.transform());
}

void MovableController::EnterRoad(engine::Transform& road) {
  isFinishing_ = true;
  road_ = &road;
  // On its way out the animal no longer blocks or is blocked by the board.
  gameObject().SetLayer(kFinishingLayer);
  // Without a level the finish is the animal's own position.
  const Vector3 finish = level ? level->FinishPoint(road) : Position();
  engine::Log::Info(gameObject().Name() + " reached the road " + road.gameObject().Name());
  PuzzleFeedback::Play(SoundCue::DrivingAway);
  StartRoutine(MoveToFinish(finish));
}

// Clearing isMoving a step late lets other contacts of the same step pass the first check in
// OnCollisionEnter and wobble what they touched.
engine::Routine MovableController::StopNextStep() {
  co_await engine::WaitForFixedStep();
  isMoving = false;
}

// Goes from the snapped cell to the peak along the run and back. The fraction is clamped to 1, so
// a long frame cannot carry the animal past either end.
engine::Routine MovableController::Bounce(Vector3 snapped, Vector3 direction) {
  const Vector3 peak = snapped + direction * kBounceDistance;
  for (int leg = 0; leg < 2; ++leg) {
    const Vector3 from = leg == 0 ? snapped : peak, to = leg == 0 ? peak : snapped;
    float t = 0;
    SetPosition(from);
    while (t < kBounceHalfTime) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      SetPosition(engine::Lerp(from, to, std::min(t / kBounceHalfTime, 1.0f)));
    }
  }
  SetPosition(snapped);
  // Swipes are accepted again from here.
  isCollisionMovement = false;
}

void MovableController::Collide(Vector3 direction) { StartRoutine(Wobble(direction)); }

engine::Routine MovableController::Wobble(Vector3 direction) {
  isTilting_ = true;
  const Vector3 tilt = WobbleTilt(yaw_, direction);
  // Copied, so a later turn of the animal does not bend a wobble already playing.
  const float yaw = yaw_;
  // Named first: GCC mishandles temporaries inside a co_await expression.
  std::vector<CollisionData> keys;
  // A copy, so the routine owns its keyframes; without a level the list stays empty.
  if (level) keys = level->configurations.collisionData;
  engine::Routine wobble = PlayWobble(collidablePart, collidableRestEuler, std::move(keys), [tilt, yaw](float tiltDegrees) {
    // Zero tilt gives exactly (0, 90, 0), whatever direction the hit came from.
    return (engine::Euler(0, yaw + 90, 0) * tilt) * tiltDegrees + Vector3(0, 90, 0);
  });
  co_await wobble;
  isTilting_ = false;
}

// The floor keeps an animal that reaches the road slowly from stalling, and keeps MoveInCircle
// from dividing by zero.
float MovableController::FinishSpeed() const { return std::max(speed, kMinFinishSpeed); }

engine::Routine MovableController::MoveToFinish(Vector3 finishPosition) {
  finishSnap.finishPosition = finishPosition;
  // A fresh exit begins at WAITING; the overload below does the work.
  finishSnap.Save(FinishStage::WAITING, Position(), Euler());
  co_await MoveToFinish(finishSnap);
}

engine::Routine MovableController::MoveToFinish(FinishSnap snap) {
  // The tests below use the stage the exit started from, while finishSnap.stage moves on. Resuming
  // at ROTATING skips the wait and the drive, then turns and leaves. This relies on FinishStage
  // values being in playing order.
  const FinishStage from = snap.stage;
  finishSnap = snap;
  if (from <= FinishStage::WAITING) co_await WaitForRoad();
  if (from <= FinishStage::MOVING_IN_PARKING) {
    if (exhaustParticle) exhaustParticle->Play();
    finishSnap.Save(FinishStage::MOVING_IN_PARKING, Position(), Euler());
    const Vector3 p = Position();
    const float w = static_cast<float>(data_.boardSize.x), h = static_cast<float>(data_.boardSize.y);
    // The point on the board's edge straight ahead, at height 0: on a 6 by 8 board, an animal at x
    // 3.5 heading to +z drives to (3.5, 0, 8).
    Vector3 target{p.x, 0, p.z};
    if (movementDirection.z > 0) target = {p.x, 0, h};
    else if (movementDirection.z < 0) target = {p.x, 0, 0};
    else if (movementDirection.x > 0) target = {w, 0, p.z};
    else if (movementDirection.x < 0) target = {0, 0, p.z};
    co_await MoveToTarget(target, false);
  }
  if (from <= FinishStage::ROTATING) {
    finishSnap.Save(FinishStage::ROTATING, Position(), Euler());
    co_await MoveInCircle();
  }
  finishSnap.Save(FinishStage::FINISHING, Position(), Euler());
  co_await MoveToTarget(finishSnap.finishPosition, true);
  if (exhaustParticle) exhaustParticle->Stop();
  // Lowered before the level is told, so the animal no longer counts as finishing during
  // AnimalFinished.
  isFinishing_ = false;
  engine::Log::Info(gameObject().Name() + " left the board");
  if (level) level->AnimalFinished(*this);
}

engine::Routine MovableController::MoveToTarget(Vector3 target, bool final) {
  engine::Log::Info("moving to target " + Text(target));
  for (;;) {
    // The step comes before the tests, so a target already reached returns without waiting a
    // frame.
    SetPosition(engine::MoveTowards(Position(), target, FinishSpeed() * engine::Time::DeltaTime()));
    // The last drive ends as soon as no camera sees the animal, which may be well before the
    // target.
    if (final && movableRenderer && !engine::Camera::AnyCameraSees(*movableRenderer)) {
      PuzzleFeedback::Play(SoundCue::Finish);
      co_return;
    }
    if (engine::Distance(Position(), target) <= 0.001f) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine MovableController::MoveInCircle() {
  constexpr float kPi = 3.14159265358979f;
  const float y0 = yaw_;
  const float theta0 = y0 * kPi / 180;
  // The circle lies to the animal's right. At yaw 0 the centre is one radius towards +x, and the
  // turn ends one radius further in both x and z, facing 90.
  const Vector3 centre =
      Position() - Vector3(std::cos(theta0 + kPi), 0, std::sin(theta0)) * kCircleRadius;
  // The quarter arc, 2.5 * pi / 2 long, at the speed the turn begins with.
  const float duration = 3.926991f / FinishSpeed();
  // At speed 10 the turn takes about 0.39 s, or 229 degrees a second. The arc length above fits a
  // radius of 2.5 and must change together with kCircleRadius.
  const float angularSpeed = 90 / duration;
  auto placeAt = [&](float y) {
    const float theta = y * kPi / 180;
    SetPosition(centre + Vector3(std::cos(theta + kPi) * kCircleRadius, 0,
                                 std::sin(theta) * kCircleRadius));
    SetYaw(y);
  };
  float t = 0;
  for (;;) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    if (t >= duration) break;
    placeAt(y0 + t * angularSpeed);
  }
  // Placed outside the loop so the turn ends at exactly 90 degrees, however long the last frame
  // was.
  placeAt(y0 + 90);
}

// Asks again every half second, with a horn and a nudge each time, until no other finishing animal
// is close.
engine::Routine MovableController::WaitForRoad() {
  while (level && level->AnotherFinishingAnimalClose(*this)) {
    isWaiting_ = true;
    // A nudge lasts about 0.3 s, less than the wait of 0.5 s, so the next one normally starts from
    // the rest position.
    if (collidablePart) StartRoutine(NudgeForward());
    PuzzleFeedback::Play(SoundCue::ShortHorn);
    co_await engine::WaitForSeconds(0.5f);
  }
  isWaiting_ = false;
}

engine::Routine MovableController::NudgeForward() {
  engine::Transform* part = collidablePart.Get();
  const Vector3 p = part->LocalPosition();
  const Vector3 ahead = p + Vector3(0, 0, 0.3f);
  for (int leg = 0; leg < 2; ++leg) {
    float t = 0;
    while (t < 0.15f) {
      co_await engine::NextFrame();
      // The part may have gone during the wait, so it is checked before the pointer is used.
      if (!collidablePart) co_return;
      t += engine::Time::DeltaTime();
      const float k = std::min(t / 0.15f, 1.0f);
      part->SetLocalPosition(leg == 0 ? engine::Lerp(p, ahead, engine::Evaluate(engine::Ease::OutQuad, k))
                                      : engine::Lerp(ahead, p, engine::Evaluate(engine::Ease::InOutSine, k)));
    }
  }
  part->SetLocalPosition(p);
}

void MovableController::SetInteractable(bool interactable) {
  if (interactable == isInteractable_) return;
  isInteractable_ = interactable;
  // Stops an unfinished fade, as two of them would write grey_ in turn.
  StopRoutine(greyFade_);
  // An inactive object cannot play the fade, so the end value is written at once.
  if (!IsActiveAndEnabled()) {
    grey_ = interactable ? 0.0f : 1.0f;
    WriteLook();
    return;
  }
  greyFade_ = StartRoutine(FadeGrey(interactable));
}

engine::Routine MovableController::FadeGrey(bool becameInteractable) {
  float t = 0;
  for (;;) {
    // The fade lasts one second, so the elapsed time serves as the fraction.
    const float k = std::min(t, 1.0f);
    grey_ = becameInteractable ? 1 - k : k;
    WriteLook();
    // Tested after the write, so the last pass stores exactly 0 or 1.
    if (t >= 1) co_return;
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
  }
}

// Brightens the animal to 0.4 in 0.2 s and takes as long to fade back to 0.
engine::Routine MovableController::Shine() {
  auto set = [&](float v) {
    albedo_ = {v, v, v, v};
    WriteLook();
  };
  for (int leg = 0; leg < 2; ++leg) {
    float t = 0;
    while (t < 0.2f) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      const float k = std::min(t / 0.2f, 1.0f);
      set(leg == 0 ? 0.4f * engine::Evaluate(engine::Ease::OutSine, k)
                   : 0.4f * (1 - engine::Evaluate(engine::Ease::InSine, k)));
    }
  }
  set(0);
}

// Writes grey_ and albedo_ together, so a fade and a shine running at the same time do not erase
// each other.
void MovableController::WriteLook() {
  if (!collidablePart) return;
  for (engine::Renderer* r : collidablePart->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    // The colour comes from the shared material, not from the block written last time, so repeated
    // calls do not add up. Without a material it is white.
    const engine::Color base = r->SharedMaterial() ? r->SharedMaterial()->color() : engine::Color{1, 1, 1, 1};
    const float l = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
    // Blends towards the brightness, then adds the shine, capped at 1. Pure red has brightness
    // 0.3: fully grey it becomes 0.3 in each channel, and 0.7 at the peak of a shine.
    auto mix = [&](float c, float add) { return std::min(1.0f, c + (l - c) * grey_ + add); };
    engine::MaterialPropertyBlock block;
    // Reads the existing block first, so properties set elsewhere survive.
    r->GetPropertyBlock(block);
    block.SetColor(kAlbedo, albedo_);
    block.SetFloat(kGrayscaleIntensity, grey_);
    block.SetColor("_Color", {mix(base.r, albedo_.r), mix(base.g, albedo_.g), mix(base.b, albedo_.b), base.a});
    r->SetPropertyBlock(block);
  }
}

void MovableController::Disable() {
  // A stopped routine does not reach the lines that lower its flags, so they are cleared by hand
  // below.
  StopAllRoutines();
  isFinishing_ = false;
  isMoving = false;
  isCollisionMovement = false;
  isTilting_ = false;
  isWaiting_ = false;
  gameObject().SetActive(false);
}

}  // namespace game::puzzle
