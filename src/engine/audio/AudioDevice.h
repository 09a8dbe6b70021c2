#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/ClipReader.h"

namespace engine {

/// Where the mix goes. There is one at a time.
class AudioDevice {
 public:
  /// The system's default device; null when there is none. It can take a while, and any thread may call it.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  /// A stereo device that mixes only when `Render` asks it to.
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

  AudioDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Takes the next samples of a loopback device, left and right by turns.
  void Render(std::span<float> samples);

 private:
  ALCdevice* device;
  ALCcontext* context;
};

/// One clip on its way to the open device, decoded about a second ahead of what is heard.
class AudioStream {
 public:
  /// It starts `from` seconds into the clip. `pan` is -1 at the left and 1 at the right.
  AudioStream(const AudioClip& clip, double from, float pan);
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;
  ~AudioStream();

  void Tune(float gain, float pitch);
  void Pause();
  /// Decodes more if there is room, and keeps it playing. False once all of it has been heard.
  bool Feed(bool loop);

 private:
  static constexpr int kBuffers = 4;

  /// Puts the next piece of the clip into `buffer`; false when there is none.
  bool Fill(ALuint buffer, bool loop);
  ALint Ask(ALenum property) const;

  ClipReader reader;
  ALuint source = 0;
  std::array<ALuint, kBuffers> buffers{};
  std::vector<ALuint> idleBuffers;
};

}  // namespace engine
