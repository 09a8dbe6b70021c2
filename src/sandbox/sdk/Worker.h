#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sandbox {

/// A thread that runs jobs in order. Jobs are held back until `Release`, so what a frame sees of their effects does
/// not depend on how quick the thread is.
class Worker {
 public:
  Worker();
  /// Runs what is left first.
  ~Worker();

  void Post(std::function<void()> job);
  /// Lets the jobs posted so far run.
  void Release();
  /// Runs `job` ahead of the jobs held back, once those let go have run, and waits for it.
  void RunNow(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::function<void()>> jobs;
  std::size_t released = 0;  // how many of the first jobs may run, or are running
  bool isEnding = false;
  std::thread thread;
};

}  // namespace sandbox
