// NavMeshAgent: walks its object along navigation-mesh paths. SetDestination
// plans a path at once (so pathPending is never true); every frame the agent
// speeds up toward `speed`, follows the corners, slows to stop within
// `stoppingDistance`, and writes its position (feet + baseOffset) and heading to
// the transform when updatePosition / updateRotation are on. A transform moved
// by others is adopted as the agent's new position.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool updatePosition = true;
  bool updateRotation = true;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;

  // False when the agent is not on the mesh or the target is off it (the old
  // path is kept then).
  bool SetDestination(Vector3 target);
  Vector3 Destination() const { return destination_; }
  bool IsStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }
  void ResetPath();
  // Moves the agent onto the mesh at `position` and drops its path.
  bool Warp(Vector3 position);

  bool PathPending() const { return false; }
  bool HasPath() const { return hasPath_; }
  NavMeshPathStatus PathStatus() const { return path_.Status(); }
  const NavMeshPath& Path() const { return path_; }
  // Along the remaining corners; 0 without a path.
  float RemainingDistance() const;
  Vector3 Velocity() const { return velocity_; }
  Vector3 DesiredVelocity() const { return desiredVelocity_; }
  // Where the agent stands on the mesh (its feet), whether or not written out.
  Vector3 NextPosition() const { return position_; }
  Vector3 SteeringTarget() const;
  bool IsOnNavMesh() const { return onMesh_; }

  void OnEnable() override;
  void Update() override;

 private:
  bool Place(Vector3 feet);
  void AdoptMovedTransform();
  void Advance(float dt);
  void Turn(float dt);
  void WriteTransform();

  Vector3 destination_{0, 0, 0};
  Vector3 position_{0, 0, 0};
  Vector3 written_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector3 desiredVelocity_{0, 0, 0};
  NavMeshPath path_;
  std::size_t corner_ = 0;
  bool hasPath_ = false;
  bool isStopped_ = false;
  bool onMesh_ = false;
  bool warnedOffMesh_ = false;
  int meshGeneration_ = -1;
};

}  // namespace engine
