#include "engine/nav/follower_agent.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

void FollowerAgent::SetTarget(Transform* target) {
  target_ = Ref<Transform>(target);
  planned_ = false;
  warned_ = false;
  // An idle follower may keep its agent off; following needs it.
  if (auto* agent = GetComponent<NavMeshAgent>(); agent && target) agent->SetEnabled(true);
}

bool FollowerAgent::HasReached() const {
  if (!target_) return false;
  return Distance(transform().Position(), target_->Position()) <= stoppingDistance + 0.05f;
}

void FollowerAgent::Update() {
  auto* agent = GetComponent<NavMeshAgent>();
  if (!agent) return;
  if (!target_) {
    // Let go of the target: stand where it is.
    if (planned_) agent->ResetPath();
    planned_ = false;
    return;
  }
  agent->stoppingDistance = stoppingDistance;
  const Vector3 goal = target_->Position();
  if (planned_ && Distance(goal, plannedFor_) < repathDistance) return;
  if (!agent->SetDestination(goal)) {
    if (!warned_) Log::Warning("FollowerAgent '" + Name() + "': no path to its target");
    warned_ = true;
    return;
  }
  plannedFor_ = goal;
  planned_ = true;
}

}  // namespace engine
