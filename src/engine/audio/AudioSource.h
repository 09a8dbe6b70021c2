#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its own clip, once or in a loop, and any number of one-shots over it. Volume, mute and pitch act at once on
/// all of them. It is silent while disabled or inactive. Sound takes no notice of the time scale.
class AudioSource final : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// Plays a clip once, from the side on which a point of the world lies for a listener at the origin.
  static void PlayAtPoint(const AudioClip& clip, Vec3 point, float volume = 1);

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays a clip once over whatever is playing, at `volume` times the source's own.
  void PlayOneShot(const AudioClip& shot, float volume = 1);
  /// These three act on the one-shots as well.
  void Stop();
  void Pause();
  void Resume();
  /// Whether the clip or a one-shot is under way, muted or not.
  bool isPlaying() const;

  /// From 0 to 1.
  float volume() const { return Clamp01(mVolume); }
  void setVolume(float volume);
  bool mute() const { return mMute; }
  void setMute(bool mute);
  /// The speed of play: 2 is an octave higher and half as long.
  float pitch() const { return std::clamp(mPitch, kLowestPitch, kHighestPitch); }
  void setPitch(float pitch);

  void OnFieldsChanged() override;

  const AudioClip* clip = nullptr;
  bool loop = false;
  /// Plays `clip` whenever the source is enabled.
  bool playOnStart = true;

 private:
  static constexpr float kLowestPitch = 0.01f;
  static constexpr float kHighestPitch = 3;

  void OnEnable() override;
  void OnDisable() override;

  float mVolume = 1;
  float mPitch = 1;
  bool mMute = false;
};

}  // namespace engine
