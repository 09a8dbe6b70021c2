/*
 * Holds a source's settings and passes its commands to the mixer, which keeps the voices and does
 * the timing. The settings are stored as given and limited only when read, and each change makes
 * the mixer retune the voices that belong to this source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Fields.h"

namespace engine {
namespace {

/// From -1 at the left to 1 at the right. It stops short of both, since a sound in one ear alone is unpleasant.
float PanOf(Vec3 point) {
  constexpr float kPanAtScreenEdge = 0.4f;
  // Half the screen's width in world units. If that is 10, x = 5 pans to 0.2, and anything from x
  // = 10 on to 0.4.
  const float halfView = Screen().size().x / kPixelsPerUnit / 2;
  return std::clamp(point.x / halfView, -1.0f, 1.0f) * kPanAtScreenEdge;
}

}  // namespace

// Volume, pitch and mute are bound to the raw members, past their setters, which is why
// OnFieldsChanged has to retune.
void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip)
      .Add("loop", &AudioSource::loop)
      .Add("playOnStart", &AudioSource::playOnStart)
      .Add("volume", &AudioSource::mVolume)
      .Add("pitch", &AudioSource::mPitch)
      .Add("mute", &AudioSource::mMute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayAtPoint(const AudioClip& clip, Vec3 point, float volume) {
  // With no source attached, nothing can stop, pause or retune this sound later.
  Audio().Start({.clip = &clip, .volume = Clamp01(volume), .pan = PanOf(point)});
}

void AudioSource::Play() {
  // The previous run of the clip ends even if nothing can start after it, while one-shots play on.
  Audio().Stop(*this, /*oneShotsToo=*/false);
  if (clip && isActiveAndEnabled()) Audio().Start({.clip = clip, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volume) {
  // The mixer multiplies this by the source's volume: 0.5 over a source at 0.5 is heard at 0.25.
  if (isActiveAndEnabled()) Audio().Start({.clip = &shot, .source = this, .volume = Clamp01(volume)});
}

void AudioSource::Stop() { Audio().Stop(*this, /*oneShotsToo=*/true); }
void AudioSource::Pause() { Audio().SetPaused(*this, true); }
void AudioSource::Resume() { Audio().SetPaused(*this, false); }
bool AudioSource::isPlaying() const { return Audio().IsPlaying(*this); }

void AudioSource::setVolume(float volume) {
  mVolume = volume;
  Audio().Retune(*this);
}

void AudioSource::setMute(bool mute) {
  mMute = mute;
  Audio().Retune(*this);
}

void AudioSource::setPitch(float pitch) {
  mPitch = pitch;
  Audio().Retune(*this);
}

void AudioSource::OnFieldsChanged() { Audio().Retune(*this); }

void AudioSource::OnEnable() {
  if (playOnStart) Play();
}

// Nothing is kept for later, so enabling the source again can only start the clip from its
// beginning.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
