/*
 * Runs queued jobs singly on one thread, which may take only the first `released` of them.
 * `Release` raises that count to the whole queue and the thread lowers it after each job; one
 * condition variable signals both changes.
 */
#include "sandbox/sdk/Worker.h"

#include "engine/core/Log.h"

namespace sandbox {

Worker::Worker() : thread(&Worker::Run, this) {}

Worker::~Worker() {
  {
    const std::scoped_lock lock(mutex);
    released = jobs.size();
    isEnding = true;
  }
  changed.notify_all();
  thread.join();
}

void Worker::Post(std::function<void()> job) {
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
}

void Worker::Release() {
  const std::scoped_lock lock(mutex);
  if (released == jobs.size()) return;
  released = jobs.size();
  changed.notify_all();
}

void Worker::RunNow(std::function<void()> job) {
  std::unique_lock lock(mutex);
  // No job may be running when the queue's front changes, since `Run` erases the front afterwards.
  // With three jobs held back, the new one goes first, `released` becomes 1, and the three stay
  // held. Calling this from a job would wait forever.
  changed.wait(lock, [this] { return released == 0; });
  jobs.insert(jobs.begin(), std::move(job));
  released = 1;
  changed.notify_all();
  changed.wait(lock, [this] { return released == 0; });
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return released == 0; });
}

void Worker::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return released > 0 || isEnding; });
    if (released == 0) return;
    const auto job = std::move(jobs.front());
    lock.unlock();
    engine::Guarded(job);
    lock.lock();
    // Erased and counted down only after the job has run, so a zero count tells waiters that it is
    // finished.
    jobs.erase(jobs.begin());
    --released;
    changed.notify_all();
  }
}

}  // namespace sandbox
