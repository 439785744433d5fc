#include "engine/services/main_thread_queue.h"

#include <atomic>

namespace engine {

MainThreadQueue::~MainThreadQueue() {
  std::vector<std::unique_ptr<Worker>> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    workers.swap(workers_);
  }
  // Workers end on their own time-outs; what they post now is dropped.
  for (auto& worker : workers)
    if (worker->thread.joinable()) worker->thread.join();
}

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!closing_) tasks_.push_back(std::move(task));
}

void MainThreadQueue::RunInBackground(std::function<void()> work) {
  auto worker = std::make_unique<Worker>();
  Worker* raw = worker.get();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.push_back(std::move(worker));
  }
  raw->thread = std::thread([raw, work = std::move(work)] {
    work();
    raw->done = true;
  });
}

std::size_t MainThreadQueue::RunningWorkers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t running = 0;
  for (const auto& worker : workers_) running += !worker->done;
  return running;
}

void MainThreadQueue::JoinFinishedWorkers() {
  std::vector<std::unique_ptr<Worker>> finished;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if ((*it)->done && (*it)->thread.joinable()) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& worker : finished) worker->thread.join();
}

void MainThreadQueue::BeginFrame() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task();
  JoinFinishedWorkers();
}

}  // namespace engine
