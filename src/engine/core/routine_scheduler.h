// The world's routine scheduler: timer queues (scaled and real time) ordered by
// wake time, and lists for next-frame, fixed-step and condition waits. Only the
// routines that are due are touched in a frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::Handle root;
  std::coroutine_handle<> current;  // the innermost routine to resume
  Component* owner = nullptr;
  std::uint64_t wakeToken = 0;      // bumped at every suspension
  bool running = false;
  bool done = false;
  bool stopped = false;
  bool failed = false;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  void WaitScaled(RoutineState& state, double wakeTime);
  void WaitRealtime(RoutineState& state, double wakeTime);
  void WaitNextFrame(RoutineState& state, long frame);
  void WaitFixedStep(RoutineState& state);
  void WaitCondition(RoutineState& state, std::function<bool()> condition);

  // Runs a routine from where it stands and cleans up when it has ended.
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Stop(const std::shared_ptr<RoutineState>& state);

  void RunFrameWaits(double time, double realtime, long frame);
  void RunFixedStepWaits();

  std::size_t WaitingCount() const;

 private:
  struct Timer {
    double wakeTime;
    std::uint64_t order;
    std::uint64_t token;
    std::shared_ptr<RoutineState> state;
    bool operator>(const Timer& o) const {
      return wakeTime != o.wakeTime ? wakeTime > o.wakeTime : order > o.order;
    }
  };
  struct Waiter {
    std::uint64_t token;
    std::shared_ptr<RoutineState> state;
    long frame = 0;
    std::function<bool()> condition;
  };
  using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

  void RunTimers(TimerQueue& queue, double now);
  bool IsCurrent(const std::shared_ptr<RoutineState>& state, std::uint64_t token) const;
  void Finish(const std::shared_ptr<RoutineState>& state);

  TimerQueue scaled_;
  TimerQueue realtime_;
  std::vector<Waiter> nextFrame_;
  std::vector<Waiter> fixedStep_;
  std::vector<Waiter> conditions_;
  std::uint64_t order_ = 0;
};

}  // namespace engine
