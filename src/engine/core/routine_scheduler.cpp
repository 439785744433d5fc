/*
 * Holds suspended routines in one container per kind of wait and resumes them when they are due.
 * Each wait stores a fresh wakeToken with a shared pointer to the state, and a pass skips entries
 * that IsCurrent rejects, so stopping a routine needs no search of the containers. RunFrameWaits
 * serves scaled timers, realtime timers, next-frame waits and conditions in that order;
 * RunFixedStepWaits serves the fixed steps. An ended or stopped routine goes through Finish, which
 * destroys its frame.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::WaitScaled(RoutineState& state, double wakeTime) {
  // The shared pointer keeps the state alive while queued, even after its component has forgotten
  // it.
  scaled_.push({wakeTime, order_++, ++state.wakeToken, state.shared_from_this()});
}

void RoutineScheduler::WaitRealtime(RoutineState& state, double wakeTime) {
  realtime_.push({wakeTime, order_++, ++state.wakeToken, state.shared_from_this()});
}

void RoutineScheduler::WaitNextFrame(RoutineState& state, long frame) {
  nextFrame_.push_back({++state.wakeToken, state.shared_from_this(), frame, {}});
}

void RoutineScheduler::WaitFixedStep(RoutineState& state) {
  fixedStep_.push_back({++state.wakeToken, state.shared_from_this(), 0, {}});
}

void RoutineScheduler::WaitCondition(RoutineState& state, std::function<bool()> condition) {
  conditions_.push_back({++state.wakeToken, state.shared_from_this(), 0, std::move(condition)});
}

bool RoutineScheduler::IsCurrent(const std::shared_ptr<RoutineState>& state,
                                 std::uint64_t token) const {
  // An entry with token 4 is void once the routine has begun another wait with token 5.
  return !state->stopped && !state->done && state->wakeToken == token;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->done) return;
  // While this is set, Stop only marks the state, because destroying a frame that is still
  // executing is undefined; the check after resume then finishes it.
  state->running = true;
  state->current.resume();
  state->running = false;
  if (state->done || state->stopped || state->failed) Finish(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (state->stopped || state->done) return;
  state->stopped = true;
  // A routine that stops itself is torn down once it has suspended.
  if (!state->running) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  state->done = true;
  if (state->root) {
    // Destroying the root frame destroys the routines it awaits with it.
    Routine::Handle root = state->root;
    // With done set and the root cleared first, a Stop made by a destructor in the frame returns
    // early and cannot destroy it twice.
    state->root = {};
    root.destroy();
  }
  // This drops the component's own pointer to the state, so the caller's pointer must keep it
  // alive for the next line.
  if (state->owner) state->owner->ForgetRoutine(state.get());
  state->owner = nullptr;
}

// Only waits that began before this pass are due in it: a routine that waits
// zero seconds again resumes next frame instead of spinning here.
void RoutineScheduler::RunTimers(TimerQueue& queue, double now) {
  // If order_ is 7 here, timers numbered up to 6 may run, and one added during the pass gets 7 or
  // more and stays queued.
  const std::uint64_t passStart = order_;
  while (!queue.empty() && queue.top().wakeTime <= now && queue.top().order < passStart) {
    // Copied before the pop, since the resumed routine may push to this same queue.
    Timer timer = queue.top();
    queue.pop();
    if (IsCurrent(timer.state, timer.token)) Resume(timer.state);
  }
}

void RoutineScheduler::RunFrameWaits(double time, double realtime, long frame) {
  RunTimers(scaled_, time);
  RunTimers(realtime_, realtime);

  if (!nextFrame_.empty()) {
    std::vector<Waiter> due;
    std::erase_if(nextFrame_, [&](Waiter& w) {
      if (!IsCurrent(w.state, w.token)) return true;
      // A wait begun in frame 10 stays while the frame is 10 and is due from 11 on.
      if (w.frame >= frame) return false;
      due.push_back(std::move(w));
      return true;
    });
    // Resumed only after the sweep, as a routine may add to nextFrame_. The token is checked again
    // because one resumed earlier in this loop may have stopped a later one.
    for (Waiter& w : due)
      if (IsCurrent(w.state, w.token)) Resume(w.state);
  }

  if (!conditions_.empty()) {
    std::vector<Waiter> waiting;
    // Conditions added by routines resumed here land in the emptied list and are first tested in
    // the next pass, next to those put back as still false.
    waiting.swap(conditions_);
    for (Waiter& w : waiting) {
      if (!IsCurrent(w.state, w.token)) continue;
      if (w.condition()) {
        Resume(w.state);
      } else {
        conditions_.push_back(std::move(w));
      }
    }
  }
}

void RoutineScheduler::RunFixedStepWaits() {
  if (fixedStep_.empty()) return;
  std::vector<Waiter> due;
  // A routine that loops on fixed steps joins the emptied list and so runs once per step.
  due.swap(fixedStep_);
  for (Waiter& w : due)
    if (IsCurrent(w.state, w.token)) Resume(w.state);
}

// Counts entries, not routines: those of stopped routines are included until a pass drops them.
std::size_t RoutineScheduler::WaitingCount() const {
  return scaled_.size() + realtime_.size() + nextFrame_.size() + fixedStep_.size() +
         conditions_.size();
}

}  // namespace engine
