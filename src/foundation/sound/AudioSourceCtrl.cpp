#include "foundation/sound/AudioSourceCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "foundation/random/MyRandom.h"
#include "foundation/sound/AudioManager.h"

using namespace engine;

namespace {

struct SoundSwitch {
  // Read here too: a source may come up before the sound service has, and must not be heard while sound is off.
  bool isMuteAll = Prefs().GetInt(AudioManager::kSoundKey, 1) != 1;
  Event<bool> onChanged;
};

}  // namespace

void AudioSourceCtrl::Describe(Fields<AudioSourceCtrl>& fields) {
  fields.Add("audioSource", &AudioSourceCtrl::audioSource, "the object's own when not set")
      .Add("clips", &AudioSourceCtrl::clips, "Play takes one at random")
      .Add("multiPlay", &AudioSourceCtrl::multiPlay, "whether Play restarts a source that is playing")
      .Add("autoPlay", &AudioSourceCtrl::autoPlay, "whether the source plays as it comes up")
      .Add("randomPitch", &AudioSourceCtrl::randomPitch, "the share by which the pitch may stray either way")
      .Method("Play", &AudioSourceCtrl::Play)
      .Method("Stop", &AudioSourceCtrl::Stop)
      .StartOrder(-1);  // before the source, which would start unasked and unmuted
}

bool AudioSourceCtrl::IsMuteAll() { return Single<SoundSwitch>().isMuteAll; }

void AudioSourceCtrl::setIsMuteAll(bool mute) { Single<SoundSwitch>().isMuteAll = mute; }

Event<bool>& AudioSourceCtrl::onSoundSettings() { return Single<SoundSwitch>().onChanged; }

void AudioSourceCtrl::OnCreate() {
  if (!audioSource) audioSource = object().Get<AudioSource>();
  if (!audioSource) return;
  if (IsMuteAll()) onAudioSetting(true);
  initalPitch = audioSource->pitch();
  audioSource->playOnStart = autoPlay;
}

void AudioSourceCtrl::OnEnable() {
  // A change of the switch missed while disabled: else the source would stay silent with sound on, or be heard with
  // sound off.
  if (IsMuteAll() != followedMute) onAudioSetting(IsMuteAll());
  onSoundSettings().Add({this, &AudioSourceCtrl::onAudioSetting});
}

void AudioSourceCtrl::OnDisable() { onSoundSettings().Remove({this, &AudioSourceCtrl::onAudioSetting}); }

void AudioSourceCtrl::onAudioSetting(bool mute) {
  followedMute = mute;
  if (audioSource) audioSource->setMute(mute);
}

void AudioSourceCtrl::Play() {
  if (!audioSource) return;
  if (!clips.empty()) audioSource->clip = DaxUtils::MyRandom::List(clips);
  if (randomPitch != 0) audioSource->setPitch(initalPitch * (1 + CosmeticRandom().Real(-randomPitch, randomPitch)));
  if (multiPlay || !audioSource->isPlaying()) audioSource->Play();
}

void AudioSourceCtrl::Stop() {
  if (audioSource) audioSource->Stop();
}
