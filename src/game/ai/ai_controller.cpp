/*
 * Each Update first moves the body by what the last frame's state decided, then syncs flags with
 * the animator, and finally runs the current state, whose actions and conditions call back into
 * this class to set speed, target and waits. Nothing runs until FindPlayer has succeeded once.
 * Movement has two forms, agent or straight line, and OnMesh picks between them both in Move and
 * in ReachDestination, so the two must stay in agreement.
 */
#include "game/ai/ai_controller.h"

#include <cmath>
#include <unordered_set>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ik/look_at_ik.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/ai/waypoint_route.h"
#include "game/player/player_control.h"
#include "game/scripting/timeline_events.h"

namespace game {

using engine::Vector3;

namespace {

// The agent's path calls are made only after this test passes, which also covers a missing or
// disabled agent.
bool OnMesh(const engine::NavMeshAgent* agent) { return agent && agent->Enabled() && agent->IsOnNavMesh(); }

// Ignores height, matching the straight-line movement, which never changes the body's height.
float Planar(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void AIController::Start() {
  if (!agent) agent = GetComponentInChildren<engine::NavMeshAgent>();
  if (!LookAt) LookAt = GetComponentInChildren<engine::LookAtIK>();
  if (!m_Animator) m_Animator = GetComponentInChildren<engine::Animator>();
  if (agent) {
    agent->SetEnabled(true);
    // Move turns the body itself from the velocity, so the agent must not rotate it as well.
    agent->updateRotation = false;
    agent->updatePosition = true;
  }
  Stay = false;
  CurrentWaypoint = 0;
}

void AIController::FindPlayer() {
  // A player named by the scene wins; else the game manager's, once it exists.
  if (!Player) {
    engine::GameObject* player = PlayerObject();
    if (!player) return;
    Player = &player->transform();
  }
  target = Player;
  if (LookAt) LookAt->target = Player;
  Init = true;
}

void AIController::FixedUpdate() {
  if (!agent || !OnMesh(agent.Get())) return;
  // The agent simulates its own position; when the body has been displaced more than 0.5 from it,
  // the agent is brought to the body rather than the reverse.
  if (engine::Distance(transform().Position(), agent->NextPosition()) > 0.5f) agent->Warp(transform().Position());
}

void AIController::Update() {
  if (!Init) FindPlayer();
  if (!Init) return;
  Move();
  if (m_Animator) {
    // With an animator, its bool decides when a reaction ends: this overwrites the true set by
    // ReactionAction, and Move holds the body while it is set.
    Reacting = m_Animator->GetBool("Interacting");
    LookingAround = m_Animator->GetBool("LookingAround");
    m_Animator->SetBool("Detect", Detect);
  } else {
    Reacting = false;  // nothing holds a reaction without an animator
  }
  if (DetectionParticle) DetectionParticle->SetActive(LookingAround);
  // Comes after the animator update above, so the animator receives a change of Detect one frame
  // later, while the look-at weight follows at once.
  Detect = Player && target == Player;
  if (LookAt) LookAt->SetWeight(Detect ? 1.0f : 0.0f);
  // Held for the frame: a transition may drop the controller's own hold.
  if (std::shared_ptr<AIState> state = CurrentState) state->UpdateState(*this);
}

void AIController::Move() {
  if (!target) return;
  const bool hold = Stay || Reacting;
  if (OnMesh(agent.Get())) {
    agent->SetIsStopped(hold);
    agent->stoppingDistance = StoppingDistance;
    agent->SetDestination(target->Position());
    Vector3 v = agent->Velocity();
    // Turns only when the horizontal speed exceeds 0.001, since a near-zero velocity has no
    // direction to face and the body should keep its heading.
    if (engine::Magnitude({v.x, 0, v.z}) > 1e-3f) transform().SetRotation(engine::LookRotation({v.x, 0, v.z}));
    return;
  }
  // Open ground without a mesh: straight at the target, facing the way.
  if (hold || ReachDestination()) return;
  Vector3 at = transform().Position();
  Vector3 goal = target->Position();
  // The goal is brought to the body's height, so the step and the facing stay horizontal.
  goal.y = at.y;
  // One step is speed times frame time, so speed 0.5 over 0.02 seconds moves 0.01; MoveTowards
  // does not pass the goal.
  Vector3 next = engine::MoveTowards(at, goal, speed_ * engine::Time::DeltaTime());
  if (engine::Magnitude(goal - at) > 1e-4f) transform().SetRotation(engine::LookRotation(goal - at));
  transform().SetPosition(next);
}

bool AIController::ReachDestination() const {
  if (!target) return false;
  if (!OnMesh(agent.Get())) return Planar(transform().Position(), target->Position()) <= StoppingDistance;
  // While the path is still being computed, the remaining distance says nothing about the new
  // destination.
  if (agent->PathPending()) return false;
  if (agent->RemainingDistance() > StoppingDistance) return false;
  Vector3 v = agent->Velocity();
  // Being near is not enough: with a path, the agent must also have come to a full stop.
  if (agent->HasPath() && !(v.x == 0 && v.y == 0 && v.z == 0)) return false;
  // A partial or invalid path does not count as arrival, even when the agent has stopped at its
  // end.
  return agent->PathStatus() == engine::NavMeshPathStatus::PathComplete;
}

void AIController::SetSpeed(float speed) {
  speed_ = speed;
  if (agent) agent->speed = speed;
}

void AIController::TransitionToState(const std::shared_ptr<AIState>& next) {
  // Staying put, whether by null, RemainInState or the current state itself, must leave the flags
  // below alone; otherwise a single reaction would replay every frame.
  if (!next || next == RemainInState || next == CurrentState) return;
  engine::Log::Info("AIController '" + gameObject().Name() + "': " + (CurrentState ? CurrentState->name : "none") +
                    " -> " + next->name);
  CurrentState = next;
  // These flags belong to the state being left; clearing them lets the new state react, or catch,
  // afresh.
  SingleReaction = false;
  Reacting = false;
  caughtPlayed_ = false;
}

// Angles are measured from +Z toward +X: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). A local angle
// first gains the body's yaw.
Vector3 AIController::DirFromAngel(float angle, bool global) const {
  if (!global) angle += transform().EulerAngles().y;
  const float r = angle * 3.14159265f / 180;
  return {std::sin(r), 0, std::cos(r)};
}

void AIController::Caught() {
  // Called every frame of the caught state; one catch shows one cut-scene.
  if (caughtPlayed_) return;
  // Set before the playback, so later frames in the same state return early; TransitionToState
  // rearms it.
  caughtPlayed_ = true;
  engine::Log::Info("AIController '" + gameObject().Name() + "': caught the player");
  if (m_TimlineController) m_TimlineController->Play();
  if (CaughtReturn) PlacePlayer(*CaughtReturn);
}

void AIController::PatrolWaypointStay() {
  Stay = true;
  // Reads the wait of the waypoint just reached, so callers must not advance CurrentWaypoint
  // first.
  float wait = Waypoints ? Waypoints->WaitAt(static_cast<std::size_t>(CurrentWaypoint)) : WaypointPatrolTimer::kDefaultWait;
  StartRoutine(WaitAtWaypoint(wait));
}

engine::Routine AIController::WaitAtWaypoint(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Stay = false;
}

void AIController::OverideWaypoints(WayPointGenerator* w) {
  // The old index and wait belong to the previous route, so both are reset with it.
  Waypoints = w;
  CurrentWaypoint = 0;
  Stay = false;
}

void AIController::SetAnimatorBool(const std::string& name, bool value) {
  if (m_Animator) m_Animator->SetBool(name, value);
  if (name == "LookingAround") {
    // Logged only on the change from false to true, as conditions may set this every frame.
    if (value && !LookingAround) engine::Log::Info("AIController '" + gameObject().Name() + "': looking around");
    LookingAround = value;
  }
}

void AIController::CrossFadeUnlessIn(const std::string& state, float normalized) {
  // Conditions ask for the same state frame after frame; skipping the current one keeps its
  // animation from restarting.
  if (!m_Animator || state.empty() || m_Animator->IsCurrentState(state)) return;
  m_Animator->CrossFade(state, normalized);
}

float AIController::DistanceToPlayer() const {
  // Infinity makes comparisons of the form distance < radius false, so callers need no separate
  // test for a missing player.
  return Player ? engine::Distance(transform().Position(), Player->Position()) : INFINITY;
}

bool AIController::ValidateSceneData(engine::Scene& scene) const {
  const std::string who = "AIController '" + gameObject().Name() + "' ";
  if (!CurrentState) {
    scene.ReportDataError(who + "has no CurrentState");
    return false;
  }
  // Every state reachable from the first: a transition needs a condition.
  std::vector<std::shared_ptr<AIState>> open{CurrentState};
  std::unordered_set<const AIState*> seen;
  bool sound = true;
  while (!open.empty()) {
    std::shared_ptr<AIState> state = open.back();
    open.pop_back();
    // States refer to each other in cycles, so the seen set is what ends the walk; it also skips
    // null entries from unset transitions.
    if (!state || !seen.insert(state.get()).second) continue;
    for (std::size_t i = 0; i < state->Transitions.size(); ++i) {
      const AITransition& t = state->Transitions[i];
      if (!t.Condition) {
        scene.ReportDataError(who + "state '" + state->name + "' transition " + std::to_string(i) + " has no condition");
        // The walk continues after a fault, so one pass reports every bad transition it can reach.
        sound = false;
      }
      open.push_back(t.TrueState.lock());
      open.push_back(t.FalseState.lock());
    }
  }
  return sound;
}

}  // namespace game
