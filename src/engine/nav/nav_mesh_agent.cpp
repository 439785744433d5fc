/*
 * Moves an object along a planned path by keeping its own feet position on the mesh and copying
 * that to the transform. Each Update first places the agent again if the mesh generation changed,
 * then adopts outside moves of the transform, advances, turns and writes back. `written_`
 * remembers the transform as last seen, which is how an outside move is told from the agent's own.
 * `corner_` is the index of the path corner being walked to.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/nav/nav_mesh_system.h"

namespace engine {

namespace {
// Closer than this to the end counts as there.
constexpr float kArrived = 1e-3f;

NavMeshSystem& SystemOf(const Component& c) { return c.gameObject().world().System<NavMeshSystem>(); }
}  // namespace

// Generation -1 marks the agent as unplaced, so the next Update or SetDestination looks for the
// mesh again.
void NavMeshAgent::OnEnable() {
  meshGeneration_ = -1;
  onMesh_ = false;
}

// Snaps to the nearest mesh point within the query extents. If there is none, `position_` keeps
// its old value and Update does nothing until the mesh generation changes; SetDestination tries
// again on each call.
bool NavMeshAgent::Place(Vector3 feet) {
  NavMeshSystem& nav = SystemOf(*this);
  meshGeneration_ = nav.Generation();
  Vector3 found;
  onMesh_ = nav.Nearest(feet, nav.Settings().queryExtents, found);
  if (onMesh_) position_ = found;
  written_ = transform().Position();
  return onMesh_;
}

void NavMeshAgent::AdoptMovedTransform() {
  if (!updatePosition) return;
  Vector3 now = transform().Position();
  if (now == written_) return;
  Vector3 feet = now - Vector3(0, baseOffset, 0);
  Vector3 found;
  NavMeshSystem& nav = SystemOf(*this);
  // A transform moved away from the mesh is still followed, at its raw feet position.
  position_ = nav.Nearest(feet, nav.Settings().queryExtents, found) ? found : feet;
  written_ = now;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  NavMeshSystem& nav = SystemOf(*this);
  if (!onMesh_ || meshGeneration_ != nav.Generation())
    Place(transform().Position() - Vector3(0, baseOffset, 0));
  if (!onMesh_) {
    if (!warnedOffMesh_)
      Log::Warning("NavMeshAgent on '" + Name() + "': not on a navigation mesh, cannot set a destination");
    warnedOffMesh_ = true;
    return false;
  }
  // Must come before planning, so the path starts where the object really is.
  AdoptMovedTransform();
  // Planned into a local, so a failure leaves the old path in use.
  NavMeshPath planned;
  if (!nav.CalculatePath(position_, target, planned)) return false;
  destination_ = target;
  path_ = std::move(planned);
  // Corner 0 is the start of the path, so walking begins toward corner 1 when there is one.
  corner_ = path_.Corners().size() > 1 ? 1 : 0;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  path_.ClearCorners();
  corner_ = 0;
  velocity_ = desiredVelocity_ = Vectors::zero;
}

// The old path is dropped even when the new place is off the mesh.
bool NavMeshAgent::Warp(Vector3 position) {
  ResetPath();
  if (!Place(position)) return false;
  WriteTransform();
  return true;
}

float NavMeshAgent::RemainingDistance() const {
  const auto& corners = path_.Corners();
  if (!hasPath_ || corner_ >= corners.size()) return 0;
  float total = Distance(position_, corners[corner_]);
  for (std::size_t i = corner_ + 1; i < corners.size(); ++i) total += Distance(corners[i - 1], corners[i]);
  return total;
}

Vector3 NavMeshAgent::SteeringTarget() const {
  const auto& corners = path_.Corners();
  return hasPath_ && corner_ < corners.size() ? corners[corner_] : position_;
}

void NavMeshAgent::Update() {
  NavMeshSystem& nav = SystemOf(*this);
  if (meshGeneration_ != nav.Generation()) Place(transform().Position() - Vector3(0, baseOffset, 0));
  if (!onMesh_) return;
  AdoptMovedTransform();
  float dt = Time::DeltaTime();
  Advance(dt);
  Turn(dt);
  WriteTransform();
}

void NavMeshAgent::Advance(float dt) {
  desiredVelocity_ = Vectors::zero;
  const auto& corners = path_.Corners();
  if (!hasPath_ || isStopped_ || dt <= 0 || corners.empty()) {
    velocity_ = Vectors::zero;
    return;
  }
  float remaining = RemainingDistance();
  float toStop = remaining - stoppingDistance;
  if (toStop <= kArrived) {
    // Only an agent without a stopping distance snaps to the exact end; others halt where they
    // are. The path is kept in both cases.
    if (stoppingDistance <= kArrived) position_ = corners.back();
    corner_ = corners.size() - 1;
    velocity_ = Vectors::zero;
    return;
  }
  Vector3 dir = Normalized(corners[corner_] - position_);
  float wanted = speed;
  // The highest speed that can still brake to zero in the distance left, v = sqrt(2as): at 8 m/s²
  // with 0.25 m to go that is 2 m/s.
  if (autoBraking) wanted = std::min(speed, std::sqrt(2 * acceleration * toStop));
  desiredVelocity_ = dir * wanted;
  float current = MoveTowards(Magnitude(velocity_), wanted, acceleration * dt);
  // A hair past the stopping point, so the remaining distance reads within it.
  float step = std::min(current * dt, toStop + kArrived * 0.5f);
  // One step may pass several corners. With a step of 0.5 and the corner 0.2 away, the other 0.3
  // is spent toward the next corner.
  while (step > 0 && corner_ < corners.size()) {
    float d = Distance(position_, corners[corner_]);
    if (d > step) {
      position_ += Normalized(corners[corner_] - position_) * step;
      break;
    }
    position_ = corners[corner_];
    step -= d;
    if (corner_ + 1 >= corners.size()) break;
    ++corner_;
  }
  velocity_ = dir * current;
}

void NavMeshAgent::Turn(float dt) {
  Vector3 flat(velocity_.x, 0, velocity_.z);
  // Without horizontal movement there is no heading to turn to, so the object keeps its rotation.
  if (!updateRotation || Magnitude(flat) < 1e-3f) return;
  float now = transform().EulerAngles().y;
  float next = MoveTowardsAngle(now, Heading(flat), angularSpeed * dt);
  transform().SetRotation(Euler(0, next, 0));
}

void NavMeshAgent::WriteTransform() {
  if (!updatePosition) return;
  transform().SetPosition(position_ + Vector3(0, baseOffset, 0));
  // Read back rather than copied, so rounding inside the transform is not taken for an outside
  // move.
  written_ = transform().Position();
}

}  // namespace engine
