#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor: `Single<Haptics>()`. Where there is none, nothing is felt and nothing is said.
class Haptics {
 public:
  Haptics();
  ~Haptics();

  /// Looks for a motor, unless the run is scripted.
  void Initialize();
  /// Does nothing before `Initialize` or after `Release`.
  void Play(HapticKind kind);
  void Release();

  /// The kinds played since this was last asked; kept in scripted runs only.
  std::vector<HapticKind> TakePlayed() { return std::exchange(played, {}); }

 private:
  class Motor;

  std::unique_ptr<Motor> motor;
  bool isRecording = false;
  std::vector<HapticKind> played;
};

}  // namespace engine
