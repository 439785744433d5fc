/*
 * Carries tasks from other threads to the main thread and keeps track of the background threads
 * started here. Posters and workers share ownership of the task list, its mutex and the closing
 * flag, so these outlive the queue when needed. Each frame takes the waiting tasks, runs them in
 * posting order and then joins the workers that have ended.
 */
#include "engine/services/main_thread_queue.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/log.h"

namespace engine {

// Lives as long as its last user: a worker left running after the queue
// ended still posts into it (and is ignored) without touching freed memory.
struct MainThreadQueue::Shared {
  std::mutex mutex;
  std::condition_variable workerEnded;
  std::vector<std::function<void()>> tasks;
  bool closing = false;

  void Post(std::function<void()> task) {
    std::lock_guard lock(mutex);
    if (!closing) tasks.push_back(std::move(task));
  }
};

MainThreadQueue::MainThreadQueue() : shared_(std::make_shared<Shared>()) {}

MainThreadQueue::~MainThreadQueue() {
  // Every worker is asked to stop before the wait begins, so they all share one time budget
  // instead of having one each.
  for (Worker& worker : workers_) worker.thread.request_stop();
  const auto deadline = std::chrono::steady_clock::now() + kStopBudget;
  std::unique_lock lock(shared_->mutex);
  // From here on posts are dropped, because no later frame would run them. The wait below releases
  // the mutex, so workers can still post and report their end.
  shared_->closing = true;
  shared_->tasks.clear();
  const bool allEnded = shared_->workerEnded.wait_until(lock, deadline, [this] {
    for (const Worker& worker : workers_)
      if (!*worker.done) return false;
    return true;
  });
  lock.unlock();
  int left = 0;
  for (Worker& worker : workers_) {
    if (allEnded || *worker.done) {
      worker.thread.join();
    } else {
      // A jthread still attached would join in its destructor and hold up quitting past the
      // budget.
      worker.thread.detach();
      ++left;
    }
  }
  if (left > 0)
    Log::Warning("background: " + std::to_string(left) +
                 " task(s) did not stop within a second; left to end on their own");
}

void MainThreadQueue::Post(std::function<void()> task) { shared_->Post(std::move(task)); }

MainThreadQueue::Poster MainThreadQueue::MakePoster() const {
  return [shared = shared_](std::function<void()> task) { shared->Post(std::move(task)); };
}

void MainThreadQueue::RunInBackground(std::function<void(std::stop_token)> work) {
  auto done = std::make_shared<bool>(false);
  std::jthread thread([shared = shared_, done, work = std::move(work)](std::stop_token stop) {
    work(stop);
    // The flag changes under the mutex the destructor waits with, so the wake-up cannot be missed.
    std::lock_guard lock(shared->mutex);
    *done = true;
    shared->workerEnded.notify_all();
  });
  workers_.push_back({std::move(thread), std::move(done)});
}

std::size_t MainThreadQueue::RunningWorkers() const {
  std::lock_guard lock(shared_->mutex);
  std::size_t running = 0;
  for (const Worker& worker : workers_) running += !*worker.done;
  return running;
}

void MainThreadQueue::JoinFinishedWorkers() {
  std::vector<Worker> finished;
  {
    std::lock_guard lock(shared_->mutex);
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (*it->done) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Joined outside the lock so that other workers can post meanwhile; these threads have finished
  // their work, so the joins are short.
  for (Worker& worker : finished) worker.thread.join();
}

void MainThreadQueue::BeginFrame() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(shared_->mutex);
    // Swapping lets tasks run without the lock. A task that posts another would otherwise block on
    // the mutex; its new task waits for the next frame.
    tasks.swap(shared_->tasks);
  }
  for (auto& task : tasks) task();
  JoinFinishedWorkers();
}

}  // namespace engine
