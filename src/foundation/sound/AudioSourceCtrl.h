#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Makes an object's own audio source follow the sound switch, and varies its clip and pitch from play to play.
class AudioSourceCtrl final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<AudioSourceCtrl>& fields);

  /// Whether effects are switched off.
  static bool IsMuteAll();
  /// For the sound service, which raises `onSoundSettings` when the switch is moved.
  static void setIsMuteAll(bool mute);
  static engine::Event<bool>& onSoundSettings();

  void Play();
  void Stop();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void onAudioSetting(bool mute);

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<const engine::AudioClip*> clips;
  bool multiPlay = false;
  bool autoPlay = true;
  float randomPitch = 0;
  float initalPitch = 1;
  /// The switch as last followed, so that a change missed while disabled is caught up with.
  bool followedMute = false;
};
