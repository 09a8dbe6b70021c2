/*
 * Runs each trial in a forked child, which writes its result into memory shared with the parent.
 * The parent copies the trials back once no child is left.
 */
#include "survey/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <thread>

namespace survey {

void PlayAll(std::vector<Trial>& trials) {
  const std::size_t bytes = std::span(trials).size_bytes();
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  const std::span shared(static_cast<Trial*>(memory), trials.size());
  std::ranges::uninitialized_copy(trials, shared);

  bool didAllEndWell = true;
  const auto awaitOne = [&] {
    int status = 0;
    const bool wasRunning = wait(&status) > 0;
    // When no child is left, wait fails and status stays 0, so that last call does not count as a
    // crash.
    didAllEndWell &= status == 0;
    return wasRunning;
  };
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  for (std::size_t i = 0; i < shared.size(); ++i) {
    // With 8 cores, 8 games start at once, and each later one waits until some child ends.
    if (i >= cores) awaitOne();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) continue;
    Play(shared[i]);
    // Without this the child would go on with the loop and fork games itself.
    std::exit(EXIT_SUCCESS);
  }
  while (awaitOne()) continue;

  std::ranges::copy(shared, trials.begin());
  munmap(memory, bytes);
  if (!didAllEndWell) throw std::runtime_error("a game crashed");
}

}  // namespace survey
