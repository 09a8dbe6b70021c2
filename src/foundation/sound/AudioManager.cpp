/*
 * Plays music and effects through two audio sources added to the service's own scene object.
 * Effects pass through Admit, which checks the switch, the volume and the "gd_" rule, and may then
 * be held back by name in one of two maps that OnUpdate counts down. Music has one channel, whose
 * volume is moved by tweens; these have to be killed before the channel is used for something
 * else. The sound switch is also handed on to AudioSourceCtrl, which mutes the sources of other
 * objects.
 */
#include "foundation/sound/AudioManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/AudioSourceCtrl.h"

using namespace engine;

namespace {

constexpr float kVolumeGlideTime = 0.1f;
/// Frame times summed in floats fall short of a hold by a hair, so that a hold would outlast a wait of the same length
/// by a whole frame, and a sound played after each such wait be heard only every other time.
constexpr float kHoldRounding = 1e-5f;

const AudioClip* LoadClip(std::string_view folder, std::string_view name) {
  return AudioClip::Load(fmt::format("{}{}", folder, name));
}

/// As the settings window's slider shows it, so that what plays is what the player sees there.
float StoredVolume(std::string_view key) {
  const float volume = Prefs().GetFloat(key, 1);
  return std::min(1.0f, std::max(0.0f, volume));  // with the limits first, no number is the minimum
}

AudioSource& AddChannel(SceneObject& host, bool loop) {
  AudioSource& source = host.Add<AudioSource>();
  source.loop = loop;
  source.playOnStart = false;
  return source;
}

// The tween is tied to the source, which is how tween::Kill on that source ends it.
Tween Glide(AudioSource& source, float volume, float seconds) {
  const auto get = [&source] { return source.volume(); };
  const auto set = [&source](float value) { source.setVolume(value); };
  return tween::Value(source, get, set, volume, seconds);
}

}  // namespace

void AudioManager::Describe(Fields<AudioManager>& fields) {
  fields.Add("curMusicName", &AudioManager::curMusicName)
      .Add("volumeSE", &AudioManager::volumeSE)
      .Add("volumeBGM", &AudioManager::mVolumeBGM)
      .Add("canPlaySound", &AudioManager::canPlaySound)
      .Add("canPlayMusic", &AudioManager::canPlayMusic)
      .Add("canPlayerShake", &AudioManager::canPlayerShake);
}

void AudioManager::OnCreate() {
  canPlaySound = Prefs().GetInt(kSoundKey, 1) == 1;
  canPlayMusic = Prefs().GetInt(kMusicKey, 1) == 1;
  // The music channel does not exist yet, so this only records the volume and starts no glide;
  // PlayBGM applies it later.
  setVolumeBGM(StoredVolume(kVolumeBGMKey));
  volumeSE = StoredVolume(kVolumeSEKey);
  curAudioSE = AddChannel(object(), false);
  curAudioBGM = AddChannel(object(), true);
  AudioSourceCtrl::setIsMuteAll(!canPlaySound);
}

void AudioManager::OnUpdate() {
  for (Holds* holds : {&cacheTags, &intervalTags}) {
    for (auto hold = holds->begin(); hold != holds->end();) {
      float& seconds = hold->second;
      // A hold of 0.5 with frames of 0.25 goes to 0.25, then to 0, and is erased on the second
      // frame. A negative hold fails the first test, so it is not counted down and stays. A
      // running hold cannot slip below zero and turn into a lasting one, because it is erased in
      // the same step.
      const bool isOver = seconds >= 0 && (seconds -= Time().delta()) <= kHoldRounding;
      hold = isOver ? holds->erase(hold) : std::next(hold);
    }
  }
}

void AudioManager::OnPause(bool paused) {
  if (paused) {
    PauseBGM();
  } else {
    RemuseBGM();
  }
}

void AudioManager::SetSoundOpen(bool open) {
  canPlaySound = open;
  Prefs().SetBool(kSoundKey, open);
  // The flag is set before the event is raised, so a listener that asks IsMuteAll gets the new
  // state. Both take "mute", the reverse of `open`.
  AudioSourceCtrl::setIsMuteAll(!open);
  AudioSourceCtrl::onSoundSettings().Invoke(!open);
}

void AudioManager::SetMusicOpen(bool open) {
  canPlayMusic = open;
  Prefs().SetBool(kMusicKey, open);
  if (curAudioBGM->clip) curAudioBGM->setMute(!open);
}

void AudioManager::setVolumeBGM(float volume) {
  mVolumeBGM = volume;
  if (curAudioBGM) Glide(*curAudioBGM, volume, kVolumeGlideTime);
  // The volume's key is not set here; this writes out what the preference store already holds.
  Prefs().Save();
}

void AudioManager::PlayBGM(std::string_view fileName, float volume, bool fade, float fadeTime) {
  // Has to come before the name is set, since it clears curMusicName.
  StopMusicNow();
  curMusicName = fileName;
  curAudioBGM->clip = LoadClip(PATH_BGM, fileName);
  // The request's volume is a share of the music volume: 0.5 for the service and 0.8 for the
  // request give 0.4.
  curAudioBGM->setVolume(mVolumeBGM * volume);
  if (fade) Glide(*curAudioBGM, mVolumeBGM * volume, fadeTime);
  if (!canPlayMusic) curAudioBGM->setMute(true);
  curAudioBGM->Play();
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
  if (!fade) return StopMusicNow();
  tween::Kill(*curAudioBGM);
  // The music plays on and keeps its name until the fade ends. A PlayBGM before then kills the
  // tween.
  Glide(*curAudioBGM, 0, fadeTime).OnComplete({this, &AudioManager::StopMusicNow});
}

void AudioManager::StopMusicNow() {
  tween::Kill(*curAudioBGM);  // a fade under way would go on to stop or hush the next music
  curAudioBGM->Stop();
  curMusicName.clear();
}

void AudioManager::PauseBGM() { curAudioBGM->setMute(true); }

// Goes back to what the switch says, so music that is switched off stays muted after a pause.
void AudioManager::RemuseBGM() { curAudioBGM->setMute(!canPlayMusic); }

void AudioManager::Play(std::string_view fileName, float volume, bool onlyOnceStay) {
  const AudioClip* clip = Admit(fileName);
  // The hold is taken only once a clip was admitted, so a refused or missing effect does not block
  // later requests. A clip of 2 seconds holds its name for 2 seconds; until then emplace finds the
  // name there and the request is dropped.
  if (!clip || (onlyOnceStay && !cacheTags.emplace(fileName, clip->length()).second)) return;
  curAudioSE->PlayOneShot(*clip, volumeSE * volume);
}

void AudioManager::Play(std::string_view fileName, float volume, float interval) {
  const AudioClip* clip = Admit(fileName);
  // These holds are kept apart from those of `onlyOnceStay`, so they do not count for IsPlayingGD.
  // With an interval of 3, a request 1 second later is dropped and does not lengthen the hold.
  if (!clip || !intervalTags.emplace(fileName, interval).second) return;
  curAudioSE->PlayOneShot(*clip, volumeSE * volume);
}

const AudioClip* AudioManager::Admit(std::string_view fileName) const {
  // A refusal here is silent; only a clip that fails to load is logged.
  if (!areEffectsAudible() || (IsGD(fileName) && IsPlayingGD())) return nullptr;
  const AudioClip* clip = LoadClip(PATH_SE, fileName);
  if (!clip) LogWarning(fmt::format("Audio Loaded Failed:{}", fileName));
  return clip;
}

// Takes no hold and skips the "gd_" rule, since it does not go through Admit.
void AudioManager::PlayAtPoint(std::string_view fileName, Vec3 position) {
  if (!areEffectsAudible()) return;
  if (const AudioClip* clip = LoadClip(PATH_SE, fileName)) AudioSource::PlayAtPoint(*clip, position);
}

void AudioManager::DelayPlay(float delayTime, std::string_view fileName, float volume) {
  // The name is copied because the view may be gone when the call comes. Play checks the switch
  // again then, so sound turned off in the meantime stays off.
  if (canPlaySound) CallLater(delayTime, [this, name = std::string(fileName), volume] { Play(name, volume); });
}

void AudioManager::DelayPlayAtPoint(float delayTime, std::string_view fileName, Vec3 position) {
  if (!canPlaySound) return;
  CallLater(delayTime, [this, name = std::string(fileName), position] { PlayAtPoint(name, position); });
}

bool AudioManager::IsPlayingSE() const { return curAudioSE->isPlaying(); }

void AudioManager::StopSE() { curAudioSE->Stop(); }

void AudioManager::StopAll() {
  StopSE();
  StopBGM();
}

bool AudioManager::IsGD(std::string_view audioName) { return audioName.find("gd_") != std::string_view::npos; }

// Goes by the names held in cacheTags, not by the channel, so StopSE does not end it early.
bool AudioManager::IsPlayingGD() const { return std::ranges::any_of(cacheTags | std::views::keys, IsGD); }
