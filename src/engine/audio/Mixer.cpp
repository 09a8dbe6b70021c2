/*
 * Keeps a list of voices and moves each along by the clock once per frame, with or without a
 * device. A voice gets a stream when a device is there to play it, either at its start or when the
 * device arrives later. Drive then brings the stream in line with the source's settings and feeds
 * it. A voice leaves the list once its time is up and its stream has played out.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

/// In a din of more voices than this, a further one-shot would not be missed.
constexpr std::size_t kMostAudibleVoices = 64;

}  // namespace

Mixer& Audio() { return Single<Mixer>(); }

Mixer::Mixer() {
  Runtime& runtime = Runtime::Current();
  runtime.Join(Phase::FrameStart, {this, &Mixer::Advance});
  if (!runtime.config().isScripted) opening = std::async(std::launch::async, AudioDevice::OpenSpeakers);
}

// Defined here because the device and stream types are incomplete in the header.
Mixer::~Mixer() = default;

std::vector<std::string> Mixer::TakePlayed() { return std::exchange(played, {}); }

void Mixer::StartLoopback() {
  // Dropping the future waits for the background opening to finish and closes what it opened.
  // Streams must then go before their device, and the old device before the new one opens, since
  // its destructor clears the current context.
  opening = {};
  for (Voice& voice : voices) voice.stream.reset();
  device.reset();
  isLoopback = true;
  Use(AudioDevice::OpenLoopback(kLoopbackRate));
}

std::vector<float> Mixer::TakeMix() { return std::exchange(mix, {}); }

bool Mixer::Voice::loops() const { return !isOneShot && source && source->loop; }

bool Mixer::hasStartedThisFrame() const { return lastStartFrame == Time().frame(); }

void Mixer::Start(const Cue& cue) {
  lastStartFrame = Time().frame();
  Voice voice{cue};
  if (Runtime::Current().config().isScripted) played.emplace_back(voice.clip->shortName());
  // A one-shot beyond the limit gets no stream here but is still timed like the rest. The clip of
  // a source itself is connected however many voices there are.
  if (!voice.isOneShot || voices.size() < kMostAudibleVoices) Connect(voice);
  voices.push_back(std::move(voice));
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices, [&](const Voice& voice) {
    return voice.source.handle() == source.handle() && (oneShotsToo || !voice.isOneShot);
  });
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : voices) {
    if (voice.source == &source) voice.isPaused = paused;
  }
  // Brings the pause or its end to the streams at once, not at the next frame.
  Retune(source);
}

void Mixer::Retune(const AudioSource& source) {
  for (Voice& voice : voices) {
    if (voice.source == &source) Drive(voice);
  }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(
      voices, [&](const Voice& voice) { return voice.source == &source && !voice.isPaused && !voice.isOver; });
}

void Mixer::Advance() {
  const double seconds = Time().realDelta();
  // Comes before the voices move on, so the streams render the time that has just passed with what
  // they were already fed.
  if (isLoopback && device) RenderLoopback(seconds);
  for (Voice& voice : voices) {
    // At pitch 2, a frame of 0.02 seconds moves the voice by 0.04. A voice whose source is gone
    // goes on at pitch 1.
    if (!voice.isPaused) voice.position += seconds * (voice.source ? voice.source->pitch() : 1);
    // In a clip of 2 seconds, 2.1 becomes 0.1. A looping voice thus stays below the length and is
    // not over until its loop is switched off.
    if (voice.loops()) voice.position = std::fmod(voice.position, voice.clip->length());
    voice.isOver = voice.position >= voice.clip->length();
    Drive(voice);
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.isOver && !voice.stream; });
  // A wait of zero only asks, so the frame does not stall. Taking the result also ends isOpening.
  if (isOpening() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Use(opening.get());
}

void Mixer::Use(std::unique_ptr<AudioDevice> opened) {
  device = std::move(opened);
  if (!device) LogNotice("There is no sound device, so the game runs silent.");
  for (Voice& voice : voices) Connect(voice);
}

void Mixer::Connect(Voice& voice) {
  if (!device) return;
  // Starts at the voice's present position, so speakers that open late join a sound midway.
  voice.stream = std::make_unique<AudioStream>(*voice.clip, voice.position, voice.pan);
  Drive(voice);
}

void Mixer::Drive(Voice& voice) {
  if (!voice.stream) return;
  if (const AudioSource* source = voice.source) {
    // A muted source is still fed at gain 0, so its sound is at the right place when it is
    // unmuted.
    voice.stream->Tune(source->mute() ? 0 : source->volume() * voice.volume, source->pitch());
  } else {
    voice.stream->Tune(voice.volume, 1);
  }
  if (voice.isPaused) {
    voice.stream->Pause();
  } else if (!voice.stream->Feed(voice.loops())) {
    voice.stream.reset();
  }
}

void Mixer::RenderLoopback(double seconds) {
  double frames = 0;
  // Carries the fraction of a frame over. At 144 frames per second each needs 306.25, so three
  // give 306 and the fourth 307, and the mix does not drift from the clock.
  unrenderedFrames = std::modf(unrenderedFrames + seconds * kLoopbackRate, &frames);
  const std::size_t start = mix.size();
  mix.resize(start + 2 * static_cast<std::size_t>(frames));
  device->Render(std::span(mix).subspan(start));
}

}  // namespace engine
