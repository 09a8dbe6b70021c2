#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/singletons/SingletonBehaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The sound service: one looping music channel and one effects channel, each with a switch and a volume.
class AudioManager final : public DaxUtils::SingletonBehaviour<AudioManager> {
 public:
  static constexpr std::string_view PATH_SE = "audio/se/";
  static constexpr std::string_view PATH_BGM = "audio/bgm/";

  /// Preference keys. The service keeps the switches and the settings window the volumes; all apply at start.
  static constexpr std::string_view kSoundKey = "_can_play_sound";
  static constexpr std::string_view kMusicKey = "_can_play_music";
  static constexpr std::string_view kVolumeSEKey = "_audio_se_volume";
  static constexpr std::string_view kVolumeBGMKey = "_audio_bgm_volume";

  static void Describe(engine::Fields<AudioManager>& fields);

  void SetSoundOpen(bool open);
  /// Music that is switched off plays on muted, so it is heard at once when switched on. Without music loaded the
  /// channel is left as it is.
  void SetMusicOpen(bool open);
  float volumeBGM() const { return mVolumeBGM; }
  /// The music glides to the new volume, and the preferences are written out.
  void setVolumeBGM(float volume);

  void PlayBGM(std::string_view fileName, float volume = 1, bool fade = false, float fadeTime = 1);
  void StopBGM(bool fade = false, float fadeTime = 1);
  /// Mutes the music until RemuseBGM.
  void PauseBGM();
  void RemuseBGM();

  /// Plays an effect. With `onlyOnceStay`, further such requests for it are dropped until it has ended.
  void Play(std::string_view fileName, float volume = 1, bool onlyOnceStay = false);
  /// Plays an effect, and drops further such requests for it for `interval` seconds; for good when that is negative.
  void Play(std::string_view fileName, float volume, float interval);
  void PlayAtPoint(std::string_view fileName, engine::Vec3 position);
  void DelayPlay(float delayTime, std::string_view fileName, float volume = 1);
  void DelayPlayAtPoint(float delayTime, std::string_view fileName, engine::Vec3 position);
  bool IsPlayingSE() const;
  void StopSE();
  void StopAll();

  /// Whether the name holds "gd_". No such clip starts while another is held by `onlyOnceStay`.
  static bool IsGD(std::string_view audioName);
  bool IsPlayingGD() const;

  /// Empty while no music plays.
  std::string curMusicName;
  float volumeSE = 1;
  /// These two are changed through SetSoundOpen and SetMusicOpen.
  bool canPlaySound = true;
  bool canPlayMusic = true;
  /// Whether the device may vibrate.
  bool canPlayerShake = false;

 private:
  /// The seconds for which each clip is still held back.
  using Holds = std::map<std::string, float, std::less<>>;

  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  bool areEffectsAudible() const { return canPlaySound && volumeSE > 0; }
  /// The clip, if the effect may be played now.
  const engine::AudioClip* Admit(std::string_view fileName) const;
  void StopMusicNow();

  engine::Ref<engine::AudioSource> curAudioSE;
  engine::Ref<engine::AudioSource> curAudioBGM;
  float mVolumeBGM = 1;
  Holds cacheTags;
  Holds intervalTags;
};
