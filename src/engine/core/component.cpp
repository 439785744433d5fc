/*
 * Ties a component to its game object and its world: name and transform come from the object,
 * while enabling and routines go through the world. A started routine lives in a shared state
 * listed in routines_, and the scheduler calls ForgetRoutine to unlist it when it ends.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject_->world().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveAndEnabled()) {
    Log::Error("routine not started: '" + Name() + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  // Release takes the frame from the parameter, whose destructor would otherwise destroy it on
  // return; the scheduler's Finish destroys it instead.
  state->root = routine.Release();
  if (!state->root) return {};
  state->root.promise().state = state.get();
  state->current = state->root;
  state->owner = this;
  routines_.push_back(state);
  // Runs the body at once up to its first wait, so the state must be fully linked by now. A body
  // that never waits has already ended when the handle is returned.
  gameObject_->world().Routines().Resume(state);
  return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.State().lock();
  if (state && state->owner == this) gameObject_->world().Routines().Stop(state);
}

void Component::StopAllRoutines() {
  // Stop can erase from routines_ through ForgetRoutine, so the loop walks a copy.
  auto running = routines_;
  for (auto& state : running) gameObject_->world().Routines().Stop(state);
}

void Component::ForgetRoutine(const RoutineState* state) {
  std::erase_if(routines_, [state](const auto& s) { return s.get() == state; });
}

}  // namespace engine
