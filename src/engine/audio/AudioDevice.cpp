/*
 * Plays clips through OpenAL. An AudioDevice owns a device with its context and makes that context
 * current; an AudioStream then creates its source and buffers in whichever context is current, so
 * streams must be made after the device and destroyed before it. Buffers circulate: Feed takes
 * back those that were heard, has Fill decode into them and queues them again. It has to be called
 * often enough that the queue does not run dry.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdarg>
#include <cstdlib>

namespace engine {
namespace {

// OpenAL and ALSA each print several lines about a missing device, where the mixer's one is enough. The environment is
// set before main, while no other thread can be reading it.
[[maybe_unused]] const int kQuietOpenAl = setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);

void QuietAlsaOnThisThread() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, va_list);
  // Looked up at run time, so the program neither links to ALSA nor needs a version that has this
  // function.
  const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_local"));
  if (setHandler) setHandler([](const char*, int, const char*, int, const char*, va_list) {});
}

// Takes over the device, and closes it if no context can be made. The 0 appended here ends the
// list, so callers pass their attributes without one.
std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // The game is flat, so headphones get plain stereo too.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  // This holds for the whole process, so a device opened on a background thread serves streams
  // made on another.
  alcMakeContextCurrent(context);
  return std::make_unique<AudioDevice>(device, context);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // The handler counts for the calling thread only, so it is set on the very thread that opens the
  // device.
  QuietAlsaOnThisThread();
  return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

AudioDevice::~AudioDevice() {
  // A context must not be current when it is destroyed, and must be gone before its device closes.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void AudioDevice::Render(std::span<float> samples) {
  // OpenAL counts frames of two samples: 882 floats are 441 frames.
  if (!samples.empty()) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

AudioStream::AudioStream(const AudioClip& clip, double from, float pan) : reader(clip) {
  reader.Seek(from);
  alGenSources(1, &source);
  // Puts the source on a unit circle around the listener, so that panning does not change the
  // distance and with it the loudness: 0.4 gives x 0.4 and z about -0.92. Beyond -1 or 1 the root
  // would not be a number.
  alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  // Stereo clips go straight to their own channels, so `pan` moves only mono ones.
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alGenBuffers(kBuffers, buffers.data());
  idleBuffers.assign(buffers.begin(), buffers.end());
}

AudioStream::~AudioStream() {
  // The source goes first, since buffers still queued on it cannot be deleted.
  alDeleteSources(1, &source);
  alDeleteBuffers(kBuffers, buffers.data());
}

void AudioStream::Tune(float gain, float pitch) {
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
}

void AudioStream::Pause() { alSourcePause(source); }

bool AudioStream::Feed(bool loop) {
  // Asked first: were it to run dry after the count below, starting it again would repeat what was just heard.
  const bool isRunning = Ask(AL_SOURCE_STATE) == AL_PLAYING;
  for (ALint heard = Ask(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
  }
  // When the clip has no more to give, the buffer stays in the idle list.
  while (!idleBuffers.empty() && Fill(idleBuffers.back(), loop)) {
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
  }
  if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
  // Covers the first start, the return from a pause and a queue that ran dry.
  if (!isRunning) alSourcePlay(source);
  return true;
}

bool AudioStream::Fill(ALuint buffer, bool loop) {
  // Four such buffers hold 49152 frames, about 1.1 seconds at 44100 Hz.
  constexpr std::size_t kFramesPerBuffer = 12288;
  std::array<float, 2 * kFramesPerBuffer> storage;
  const std::span<float> room(storage.data(), reader.channels() == 1 ? kFramesPerBuffer : storage.size());
  std::size_t filled = reader.Read(room).size();
  // Wraps within the buffer, so that a loop has no gap. A mono clip of 5000 frames fills it to
  // 5000, 10000 and then 12288. The break keeps a clip that yields nothing from looping forever.
  while (loop && filled < room.size()) {
    reader.Seek(0);
    const std::size_t more = reader.Read(room.subspan(filled)).size();
    if (more == 0) break;
    filled += more;
  }
  if (filled == 0) return false;
  const ALenum format = reader.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  alBufferData(buffer, format, room.data(), static_cast<ALsizei>(filled * sizeof(float)), reader.sampleRate());
  return true;
}

ALint AudioStream::Ask(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace engine
