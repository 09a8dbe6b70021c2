#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class AudioEncoding { Any, Wav, Aiff, Flac, Ogg, Mpeg };

/// A sound in one or two channels. It lives as long as the runtime, and its samples are read only while it plays.
class AudioClip {
 public:
  /// The clip at a resource path such as "audio/se/click"; null when there is none.
  static const AudioClip* Load(std::string_view path);
  /// The clip in the bytes of a sound file; null when they cannot be decoded, or not as `encoding`.
  static const AudioClip* Decode(std::string_view bytes, std::string name, AudioEncoding encoding = AudioEncoding::Any);

  const std::string& name() const { return mName; }
  /// The name without its folders: "click".
  std::string_view shortName() const { return std::string_view(mName).substr(mName.rfind('/') + 1); }
  /// In seconds.
  float length() const { return mLength; }

 private:
  friend class ClipReader;

  AudioClip() = default;
  /// Finds the length; false when there is no sound to read.
  bool Measure(AudioEncoding encoding);

  std::string mName;
  float mLength = 0;
  std::filesystem::path file;
  std::string bytes;  // in place of a file
};

}  // namespace engine
