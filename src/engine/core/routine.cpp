/*
 * Connects coroutines to the scheduler. A chain of awaited routines shares one state, whose
 * current handle names the innermost routine, the one to resume next. Awaiting a child moves
 * current down, its end moves it back up, and the wait types register the state with the world's
 * scheduler and suspend.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/world.h"

namespace engine {

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
RoutineScheduler& Scheduler() { return World::Get().Routines(); }
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // After an exception the parent is not resumed: the whole chain counts as done, and Resume then
  // tears it down.
  if (p.continuation && !p.state->failed) {
    p.state->current = p.continuation;
    return p.continuation;
  }
  p.state->done = true;
  // Gives control back to whoever called resume. The frame stays suspended at its end, so
  // destroying it later is valid.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // This function runs inside the handler of the escaped exception, so a bare throw raises it
    // again to reach its message.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string owner = state && state->owner ? state->owner->gameObject().Name() : "?";
  Log::Error("routine on '" + owner + "' ended by an exception: " + what);
  if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  child.promise().state = state;
  child.promise().continuation = parent;
  state->current = child;
  // Returning the child's handle starts it right away in place of the parent, which waits as its
  // continuation.
  return child;
}

bool RoutineHandle::IsRunning() const {
  // The lock fails once nothing holds the state any more, so a handle kept after the end reads as
  // not running.
  auto state = state_.lock();
  return state && !state->done && !state->stopped;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // Stores a deadline, not a countdown: 0.5 seconds asked for at 10.0 is due once the time reaches
  // 10.5.
  Scheduler().WaitScaled(StateOf(h), Time::ElapsedTime() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Scheduler().WaitRealtime(StateOf(h), Time::RealtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  // The current frame number is stored so that the wait ends only in a later frame.
  Scheduler().WaitNextFrame(StateOf(h), Time::FrameCount());
}

void WaitForFixedStep::await_suspend(Routine::Handle h) const {
  Scheduler().WaitFixedStep(StateOf(h));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  Scheduler().WaitCondition(StateOf(h), condition);
}

}  // namespace engine
