// AIController: runs a creature's current AIState every frame once the
// player is found (waited for, never assumed), moves the body toward
// `target` (along the NavMeshAgent's path when the agent stands on a mesh,
// else straight across open ground), mirrors the animator's flags, shows the
// detection particle while looking around, weights the look-at IK toward the
// player while it is the target, and plays the caught cut-scene once a catch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "game/ai/ai_state.h"

namespace engine {
class Animator;
class LookAtIK;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class TimelineController;
class WayPointGenerator;

class AIController : public engine::Component {
 public:
  std::shared_ptr<AIState> CurrentState;
  std::shared_ptr<AIState> RemainInState;
  // Every state of the machine, kept alive here (transitions name them weakly).
  std::vector<std::shared_ptr<AIState>> States;
  engine::Ref<WayPointGenerator> Waypoints;
  engine::Ref<engine::Transform> Eyes;
  engine::Ref<engine::Transform> target;
  float StoppingDistance = 2;
  engine::Ref<engine::GameObject> DetectionParticle;
  bool Debug = false;

  engine::Ref<engine::NavMeshAgent> agent;
  int CurrentWaypoint = 0;
  bool Stay = false;
  bool Reacting = false;
  bool LookingAround = false;
  bool SingleReaction = false;
  engine::Ref<engine::Transform> Player;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::LookAtIK> LookAt;
  bool Detect = false;
  bool Init = false;
  engine::Ref<TimelineController> m_TimlineController;
  // Where the caught player is put back after the cut-scene (none: stays).
  engine::Ref<engine::Transform> CaughtReturn;

  bool ReachDestination() const;
  void SetTarget(engine::Transform* t) { target = t; }
  void SetTargetPlayer() { target = Player; }
  void TransitionToState(const std::shared_ptr<AIState>& next);
  engine::Vector3 DirFromAngel(float angleInDegrees, bool angleIsGlobal) const;
  void Caught();
  void PatrolWaypointStay();
  void OverideWaypoints(WayPointGenerator* w);
  // The move speed of the current action (the agent's too, when there is one).
  void SetSpeed(float speed);
  // Sets an animator bool (when there is an animator); "LookingAround" is
  // also kept here so a creature without an animator still shows it.
  void SetAnimatorBool(const std::string& name, bool value);
  void CrossFadeUnlessIn(const std::string& state, float normalized);
  float DistanceToPlayer() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // A controller without a state, or a state whose transition has no
  // condition, is a scene-data fault.
  bool ValidateSceneData(engine::Scene& scene) const override;

 private:
  void FindPlayer();
  void Move();
  engine::Routine WaitAtWaypoint(float seconds);

  float speed_ = 0.5f;
  bool caughtPlayed_ = false;
};

}  // namespace game
