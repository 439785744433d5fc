// MainThreadQueue: the way work on other threads gets back to the game. Tasks
// posted from any thread run at the start of the next frame on the main
// thread; background work started here is joined when the world ends.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class MainThreadQueue : public WorldSystem {
 public:
  MainThreadQueue() = default;
  ~MainThreadQueue() override;

  // Safe from any thread.
  void Post(std::function<void()> task);
  // Runs `work` on a thread of its own; it usually ends by posting its result.
  void RunInBackground(std::function<void()> work);
  std::size_t RunningWorkers() const;

  void BeginFrame() override;

 private:
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void JoinFinishedWorkers();

  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::unique_ptr<Worker>> workers_;
  bool closing_ = false;
};

}  // namespace engine
