/*
 * Runs the actions before the transitions, so conditions see the controller as this frame's
 * actions left it.
 */
#include "game/ai/ai_state.h"

#include "game/ai/ai_controller.h"

namespace game {

void AIState::UpdateState(AIController& controller) {
  for (const auto& action : Actions)
    if (action) action->Act(controller);
  for (const AITransition& transition : Transitions) {
    if (!transition.Condition) continue;
    bool holds = transition.Condition->Condition(controller);
    // An unset or expired state locks to null, which TransitionToState ignores. The loop continues
    // after a switch, so the remaining transitions of this state are still tested.
    controller.TransitionToState((holds ? transition.TrueState : transition.FalseState).lock());
  }
}

}  // namespace game
