/*
 * Decodes a clip's file or in-memory bytes through libsndfile. The constructor opens the decoder,
 * and a null decoder stands for every kind of failure, so the other methods need only test for
 * that. For bytes, libsndfile calls back into the reader, which keeps the read position in
 * `cursor`.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>
#include <utility>

namespace engine {

// Only a view of the bytes is taken, so the clip must outlive the reader and stay in place.
ClipReader::ClipReader(const AudioClip& clip) : bytes(clip.bytes) {
  decoder = clip.file.empty() ? OpenBytes() : sf_open(clip.file.c_str(), SFM_READ, &info);
  // Clearing the pointer makes a clip of more than two channels read as empty, and keeps the
  // destructor from closing it twice.
  if (decoder && info.channels > 2) sf_close(std::exchange(decoder, nullptr));
}

ClipReader::~ClipReader() {
  if (decoder) sf_close(decoder);
}

SNDFILE* ClipReader::OpenBytes() {
  SF_VIRTUAL_IO access{
      .get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<ClipReader*>(self)->bytes); },
      .seek =
          [](sf_count_t offset, int whence, void* self) {
            auto& reader = *static_cast<ClipReader*>(self);
            const sf_count_t size = std::ssize(reader.bytes);
            const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.cursor : size;
            // Keeps the cursor between 0 and the size. With 100 bytes and the cursor at 40, a step
            // of -50 is cut to -40 and one of 80 to 60.
            return reader.cursor = origin + std::clamp(offset, -origin, size - origin);
          },
      .read =
          [](void* out, sf_count_t count, void* self) {
            auto& reader = *static_cast<ClipReader*>(self);
            // Copies no more than is left, and 0 bytes at the end. A cursor past the end would
            // make `copy` throw.
            const sf_count_t copied = reader.bytes.copy(static_cast<char*>(out), count, reader.cursor);
            reader.cursor += copied;
            return copied;
          },
      .tell = [](void* self) { return static_cast<ClipReader*>(self)->cursor; },
  };
  // The reader's own address goes along for the callbacks, so it must not move while the decoder
  // is open.
  return sf_open_virtual(&access, SFM_READ, &info, this);
}

bool ClipReader::Is(AudioEncoding encoding) const {
  if (encoding == AudioEncoding::Any) return true;
  // The mask leaves the container type and drops the sample format and byte order.
  switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: return encoding == AudioEncoding::Wav;
    case SF_FORMAT_AIFF: return encoding == AudioEncoding::Aiff;
    case SF_FORMAT_FLAC: return encoding == AudioEncoding::Flac;
    case SF_FORMAT_OGG: return encoding == AudioEncoding::Ogg;
    case SF_FORMAT_MPEG: return encoding == AudioEncoding::Mpeg;
    default: return false;
  }
}

void ClipReader::Seek(double seconds) {
  // A time past the end lands on the end, where the next Read gives nothing.
  if (decoder) sf_seek(decoder, std::min(static_cast<sf_count_t>(seconds * info.samplerate), info.frames), SEEK_SET);
}

std::span<float> ClipReader::Read(std::span<float> samples) {
  // Counts single samples, not frames, so the room should be a multiple of the channel count.
  return samples.first(decoder ? sf_read_float(decoder, samples.data(), std::ssize(samples)) : 0);
}

}  // namespace engine
