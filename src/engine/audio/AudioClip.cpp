/*
 * Creates clips from files or bytes and keeps them in one library, so the pointers it hands out
 * stay good. Each clip is opened once to measure it, and enters the library only if that succeeds.
 */
#include "engine/audio/AudioClip.h"

#include <deque>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/audio/ClipReader.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ClipLibrary {
  // A deque, because adding at its end leaves the earlier clips where callers point to them.
  std::deque<AudioClip> clips;
  std::map<std::string, const AudioClip*, std::less<>> byPath;
};

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
  auto& library = Single<ClipLibrary>();
  if (const auto known = library.byPath.find(path); known != library.byPath.end()) return known->second;

  AudioClip clip;
  clip.mName = path;
  const auto file = LocateResource(clip.mName + ".wav");
  // Failures are not remembered, so the next call looks again.
  if (!file) return nullptr;
  clip.file = *file;
  if (!clip.Measure(AudioEncoding::Wav)) return nullptr;
  return library.byPath[std::string(path)] = &library.clips.emplace_back(std::move(clip));
}

const AudioClip* AudioClip::Decode(std::string_view bytes, std::string name, AudioEncoding encoding) {
  AudioClip clip;
  clip.mName = std::move(name);
  clip.bytes = bytes;
  return clip.Measure(encoding) ? &Single<ClipLibrary>().clips.emplace_back(std::move(clip)) : nullptr;
}

bool AudioClip::Measure(AudioEncoding encoding) {
  // The file or bytes must be set by now. The reader may view the clip's own bytes, so it has to
  // be gone before the clip is moved into the library.
  const ClipReader reader(*this);
  mLength = static_cast<float>(reader.length());
  return mLength > 0 && reader.Is(encoding);
}

}  // namespace engine
