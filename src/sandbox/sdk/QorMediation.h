#pragma once

#include <map>
#include <mutex>

#include "engine/java/JavaProxy.h"
#include "sandbox/SandboxSettings.h"

namespace sandbox {

class SandboxScreen;
class Worker;

/// The simulated video mediation, under the real one's name. It is called on the activity's UI thread, pays nothing,
/// and shows each video once for each time that it was loaded.
class QorMediation final : public engine::JavaProxy {
 public:
  static constexpr int kNoFill = 1;
  static constexpr int kNotLoaded = 2;

  explicit QorMediation(const SandboxSettings& settings);

  /// Puts the video that was asked for, if any, on screen; its end is reported from `worker`. Main thread only.
  void ShowWaitingVideo(SandboxScreen& screen, Worker& worker);

 private:
  struct Placement {
    engine::JavaObject listener;
    bool isLoaded = false;
  };

  void Load(int pid);
  void Show(int pid);
  /// Gives the placement as it was before.
  Placement SetLoaded(int pid, bool isLoaded);

  const float videoSeconds;
  const bool videoFails;

  std::mutex mutex;
  std::map<int, Placement> placements;
  engine::JavaObject waitingListener;
};

}  // namespace sandbox
