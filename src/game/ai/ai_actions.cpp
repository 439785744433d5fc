/*
 * Each action steers the controller by writing its speed, target and flags; the controller's Move
 * acts on them in the next Update. Actions keep only settings, while all progress lives in the
 * controller, so one action object can serve several creatures.
 */
#include "game/ai/ai_actions.h"

#include "engine/anim/animator.h"
#include "game/ai/ai_controller.h"
#include "game/ai/waypoint_route.h"

namespace game {

void PatrolAction::Act(AIController& c) {
  c.SetSpeed(PatrolSpeed);
  // No route: stand still rather than index an empty list.
  if (!c.Waypoints || c.Waypoints->waypoints.empty()) {
    c.target = nullptr;
    return;
  }
  const int count = static_cast<int>(c.Waypoints->waypoints.size());
  // The index may not fit the present route, for example after a switch to a shorter one, so it
  // restarts at 0.
  if (c.CurrentWaypoint < 0 || c.CurrentWaypoint >= count) c.CurrentWaypoint = 0;
  c.target = c.Waypoints->waypoints[static_cast<std::size_t>(c.CurrentWaypoint)];
  // Stay keeps a creature already waiting here from starting a wait each frame. The wait is looked
  // up by CurrentWaypoint, so it must start before the index advances; with 3 waypoints, index 2
  // wraps to 0.
  if (c.ReachDestination() && !c.Stay) {
    c.PatrolWaypointStay();
    c.CurrentWaypoint = (c.CurrentWaypoint + 1) % count;
  }
}

void ChaseAction::Act(AIController& c) {
  c.SetSpeed(ChaseSpeed);
  c.target = c.Player;
  // A wait left over from patrol would otherwise hold the creature still.
  c.Stay = false;
}

void ReactionAction::Act(AIController& c) {
  // Reacting blocks a replay while one is running; SingleReaction blocks it until
  // TransitionToState clears the flag.
  if (c.Reacting || c.SingleReaction) return;
  if (c.m_Animator) {
    if (!ReactionAnimationName.empty()) c.m_Animator->CrossFadeInFixedTime(ReactionAnimationName, 0.1f);
    if (!ReactionFacialAnimationName.empty()) c.m_Animator->CrossFadeInFixedTime(ReactionFacialAnimationName, 0.1f);
  }
  c.Reacting = true;
  c.SingleReaction = SingleReactionState;
}

void CaughtAction::Act(AIController& c) { c.Caught(); }

}  // namespace game
