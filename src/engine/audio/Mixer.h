#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioDevice;
class AudioSource;
class AudioStream;

/// Everything that is sounding. What plays, and for how long, follows the runtime's clock and never the device, so a
/// run is the same with speakers and without. They open in the background at first use, except in a scripted run.
class Mixer final : public Object {
 public:
  static constexpr int kLoopbackRate = 44100;

  Mixer();
  ~Mixer() override;

  /// Whether it is still waiting for the speakers.
  bool isOpening() const { return opening.valid(); }

  /// Whether any clip has been started in this frame.
  bool hasStartedThisFrame() const;
  /// The short names of the clips started since last asked. Only a scripted run keeps them.
  std::vector<std::string> TakePlayed();

  /// From now on each frame's sound goes to `TakeMix` instead of any speakers.
  void StartLoopback();
  /// What was heard since last asked: left and right by turns, from -1 to 1.
  std::vector<float> TakeMix();

 private:
  friend class AudioSource;

  /// What to play, and how.
  struct Cue {
    const AudioClip* clip;
    Ref<AudioSource> source;  // null for a clip at a point
    bool isOneShot = true;
    float volume = 1;
    float pan = 0;
  };

  /// A cue under way.
  struct Voice : Cue {
    bool loops() const;

    double position = 0;  // seconds into the clip
    bool isPaused = false;
    bool isOver = false;  // by the clock; the device may still be playing the last of it
    std::unique_ptr<AudioStream> stream;
  };

  void Start(const Cue& cue);
  void Stop(const AudioSource& source, bool oneShotsToo);
  void SetPaused(const AudioSource& source, bool paused);
  void Retune(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void Advance();
  void Use(std::unique_ptr<AudioDevice> opened);
  void Connect(Voice& voice);
  void RenderLoopback(double seconds);
  static void Drive(Voice& voice);

  std::future<std::unique_ptr<AudioDevice>> opening;
  std::unique_ptr<AudioDevice> device;
  std::vector<Voice> voices;  // after the device, so that they end before it
  std::vector<std::string> played;
  std::vector<float> mix;
  std::int64_t lastStartFrame = -1;
  double unrenderedFrames = 0;
  bool isLoopback = false;
};

/// The mixer of the current runtime.
Mixer& Audio();

}  // namespace engine
