/*
 * Places a board obstacle from its level record, wobbles it when it is hit and, for a moving one,
 * runs its arm as an endless coroutine. Init decides on the spot whether to start that cycle, so
 * isMoving and movementData must be filled before it is called. Disable stops the wobble and the
 * cycle together.
 */
#include "game/puzzle/obstacle_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "game/puzzle/puzzle_layers.h"
#include "game/puzzle/puzzle_level_layer.h"
#include "game/puzzle/wobble.h"

namespace game::puzzle {

using engine::Vector3;

Vector3 ObstacleController::Position() const { return transform().Position(); }
void ObstacleController::SetPosition(Vector3 p) { transform().SetPosition(p); }

void ObstacleController::SetYaw(float yaw) {
  yaw_ = yaw;
  transform().SetRotation(engine::Euler(0, yaw, 0));
}

void ObstacleController::Init(const PlacedElement& data) {
  data_ = data;
  // data.element must not be null here. A 2 by 1 hay at cell (3, 4), angle 90, on a board 8 high
  // gets offset (-0.5, 0, -1) and centre (3.5, 0, 3), covering column 3, rows 4 and 5.
  const Placement p =
      PlacementOf(data.element->Size, data.record.position, data.record.angle, data.boardSize.y);
  SetYaw(p.yaw);
  offset = p.offset;
  SetPosition(p.position);
  isTilting_ = false;
  // The cycle must not start on an empty step list: its endless loop would never await and would
  // hang the game.
  if (isMoving && !movementData.empty()) StartRoutine(MovementCycle());
}

void ObstacleController::Collide(Vector3 direction) { StartRoutine(Wobble(direction)); }

engine::Routine ObstacleController::Wobble(Vector3 direction) {
  isTilting_ = true;
  const Vector3 tilt = WobbleTilt(yaw_, direction);
  const float yaw = yaw_;
  // Named first: GCC mishandles temporaries inside a co_await expression.
  std::vector<CollisionData> keys;
  if (level) keys = level->configurations.collisionData;
  engine::Routine wobble = PlayWobble(collidablePart, Vector3(0), std::move(keys), [tilt, yaw](float tiltDegrees) {
    return (engine::Euler(0, yaw + 180, 0) * tilt) * tiltDegrees;
  });
  co_await wobble;
  isTilting_ = false;
}

bool ObstacleController::AnimalInBox() const {
  if (!blockingCollider) return false;
  const Vector3 centre = Position() + blockingCollider->Center();
  const Vector3 half = blockingCollider->Size() * 0.5f;
  // The mask holds the animal layer alone, so animals already moved to the finishing layer don't
  // keep the barrier open.
  return !engine::Physics::OverlapBox(centre, half, transform().Rotation(),
                                      engine::LayerMask{1u << kAnimalLayer},
                                      engine::QueryTriggerInteraction::Ignore)
              .empty();
}

engine::Routine ObstacleController::MovementCycle() {
  for (;;) {
    for (const MovementData& step : movementData) {
      if (!Enabled()) co_return;
      // Only a switch from open to closed waits, looking again every 0.1 s. Nothing is awaited
      // between the last empty check and enabling the collider, so no other routine runs in
      // between.
      if (blockingCollider && !blockingCollider->Enabled() && step.isInteractable)
        while (AnimalInBox()) co_await engine::WaitForSeconds(0.1f);
      if (blockingCollider) blockingCollider->SetEnabled(step.isInteractable);
      const Vector3 from = movablePart ? movablePart->LocalPosition() : Vector3(0);
      float t = 0;
      // The step eases from wherever the arm stands. A duration of 0 skips this loop, and the arm
      // jumps straight to the step's position below.
      while (t < step.duration) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        const float k = engine::Evaluate(step.easeFunction, std::min(t / step.duration, 1.0f));
        if (movablePart) movablePart->SetLocalPosition(engine::Lerp(from, step.position, k));
      }
      if (movablePart) movablePart->SetLocalPosition(step.position);
      // Yields even when every duration is 0, which would otherwise make the cycle spin without
      // end.
      co_await engine::NextFrame();
    }
  }
}

void ObstacleController::Disable() {
  // Cleared by hand, because a stopped Wobble never reaches its own reset.
  isTilting_ = false;
  StopAllRoutines();
}

}  // namespace game::puzzle
