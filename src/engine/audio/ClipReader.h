#pragma once

#include <sndfile.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Decodes a clip piece by piece. One that cannot be decoded reads as empty.
class ClipReader {
 public:
  explicit ClipReader(const AudioClip& clip);
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;
  ~ClipReader();

  int channels() const { return info.channels; }
  int sampleRate() const { return info.samplerate; }
  /// In seconds.
  double length() const { return decoder ? static_cast<double>(info.frames) / info.samplerate : 0; }

  bool Is(AudioEncoding encoding) const;

  void Seek(double seconds);
  /// Fills `samples`, channels interleaved, and gives the part that was filled: less than all at the clip's end.
  std::span<float> Read(std::span<float> samples);

 private:
  SNDFILE* OpenBytes();

  std::string_view bytes;
  sf_count_t cursor = 0;
  SF_INFO info{};
  SNDFILE* decoder = nullptr;
};

}  // namespace engine
