// MainThreadQueue: the way work on other threads gets back to the game. Tasks
// posted from any thread run at the start of the next frame on the main
// thread. Background work started here is asked to stop when the world ends
// and given a second to do so; quitting never waits longer on it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class MainThreadQueue : public WorldSystem {
 public:
  // Hands a task to the main thread; safe from any thread, even after the
  // queue is gone (the task is then dropped).
  using Poster = std::function<void(std::function<void()>)>;
  static constexpr std::chrono::milliseconds kStopBudget{1000};

  MainThreadQueue();
  ~MainThreadQueue() override;

  void Post(std::function<void()> task);
  Poster MakePoster() const;
  // Runs `work` on a thread of its own; it should end soon after its stop
  // token is triggered, usually after posting its result.
  void RunInBackground(std::function<void(std::stop_token)> work);
  std::size_t RunningWorkers() const;

  void BeginFrame() override;

 private:
  struct Shared;
  struct Worker {
    std::jthread thread;
    std::shared_ptr<bool> done;  // guarded by Shared::mutex
  };
  void JoinFinishedWorkers();

  std::shared_ptr<Shared> shared_;
  std::vector<Worker> workers_;  // main thread only
};

}  // namespace engine
