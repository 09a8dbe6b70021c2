/*
 * Tests music and effects by what can be heard and by which clips were started. The sound device
 * runs in loopback, so the fixture can take the finished mix and measure its peak, while a list of
 * played clips shows what was let through. Both are emptied as they are taken, so a check covers
 * what happened since the last one. Volumes and switches are kept in the preferences, and restarts
 * show whether they are applied again.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "foundation/FoundationTest.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/sound/AudioSourceCtrl.h"

using namespace engine;
using namespace testing;

namespace {

class Sounds : public FoundationTest {
 protected:
  // Peaks below this count as silence.
  static constexpr float kSilence = 1e-3f;

  void Register(TypeRegistry& types) override {
    FoundationTest::Register(types);
    Audio().StartLoopback();
  }

  static AudioManager& audio() { return AudioManager::Instance(); }
  static std::size_t TakePlayCount() { return Audio().TakePlayed().size(); }

  /// The peak of the mix over the next half second, once the device has eased into any change.
  float Loudness() {
    Step(2);
    // Drops the sound mixed so far, so that the peak belongs to the half second that follows.
    Audio().TakeMix();
    Wait(0.5f);
    return std::ranges::max(Audio().TakeMix());
  }
};

TEST_F(Sounds, StoredVolumesApplyFromTheStart) {
  const auto measure = [this] {
    audio().Play("passLv");
    const float effect = Loudness();
    // The effect is stopped first, so the second measurement hears the music alone.
    audio().StopSE();
    audio().PlayBGM("bg");
    return Vec2{effect, Loudness()};
  };
  const Vec2 full = measure();
  Prefs().SetFloat("_audio_se_volume", 0.5f);
  Prefs().SetFloat("_audio_bgm_volume", 0.2f);
  Restart();
  // Dividing by the loudness at full volume cancels the loudness of the clips themselves and
  // leaves the volume.
  Vec2 share = measure() / full;
  EXPECT_NEAR(share.x, 0.5f, 0.03f);
  EXPECT_NEAR(share.y, 0.2f, 0.03f);

  Prefs().SetFloat("_audio_se_volume", 3);
  Prefs().SetFloat("_audio_bgm_volume", -1);
  Restart();
  // Stored values out of range are clamped: 3 acts as 1 and -1 as 0.
  share = measure() / full;
  EXPECT_NEAR(share.x, 1, 0.03f);
  EXPECT_LT(share.y, kSilence);
}

TEST_F(Sounds, AMusicVolumeIsWrittenOutAtOnceAndSparesAFadeOut) {
  const auto stored = [this](std::string_view key) {
    // A second, read-only connection sees just what has been written to the file, not a value
    // still held in memory.
    Database file = Database::OpenReadOnly(config.profileDir / "preferences.db");
    Statement row = file.Query("SELECT value FROM preferences WHERE key = ?", key);
    return row.Step() ? row.Real(0) : -1;
  };
  audio().PlayBGM("bg");
  audio().StopBGM(true, 0.5f);
  Wait(0.2f);
  Prefs().SetFloat("_audio_bgm_volume", 0.4f);
  audio().setVolumeBGM(0.4f);
  EXPECT_NEAR(stored("_audio_bgm_volume"), 0.4, 1e-6);
  // The waits add up to 0.6 s, past the fade of 0.5 s. The volume change in the middle must
  // neither cancel the stop nor bring the music back.
  Wait(0.4f);
  EXPECT_EQ(audio().curMusicName, "");
  EXPECT_LT(Loudness(), kSilence);
}

TEST_F(Sounds, SwitchesAreKeptAndMutedMusicPlaysOn) {
  audio().SetSoundOpen(false);
  audio().SetMusicOpen(false);
  Restart();
  // The fallback is 1, so a switch that was not stored would make the sum greater than 0.
  EXPECT_EQ(Prefs().GetInt("_can_play_sound", 1) + Prefs().GetInt("_can_play_music", 1), 0);
  audio().Play("click");
  audio().PlayAtPoint("click", Vec3{0});
  audio().PlayBGM("bg");
  // Coming back from the background must not unmute music that is switched off.
  runtime->setPaused(true);
  runtime->setPaused(false);
  EXPECT_LT(Loudness(), kSilence);
  audio().SetMusicOpen(true);
  EXPECT_GT(Loudness(), kSilence);
  // The clicks were refused, but the muted music was started, which is why it can be heard as soon
  // as the switch is turned on.
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("bg"));
}

TEST_F(Sounds, MusicIsSilentInTheBackground) {
  audio().PlayBGM("bg");
  runtime->setPaused(true);
  EXPECT_LT(Loudness(), kSilence);
  runtime->setPaused(false);
  EXPECT_GT(Loudness(), kSilence);
}

TEST_F(Sounds, APauseBeforeAnyMusicOutlastsTheMusicSwitch) {
  audio().PauseBGM();
  audio().SetMusicOpen(false);
  audio().SetMusicOpen(true);
  audio().PlayBGM("bg");
  EXPECT_LT(Loudness(), kSilence);
  audio().RemuseBGM();
  EXPECT_GT(Loudness(), kSilence);
}

TEST_F(Sounds, AFadeOutStopsItsOwnMusicAndNotTheNext) {
  audio().PlayBGM("bg");
  audio().StopBGM(true, 0.3f);
  audio().PlayBGM("bg", 1, true, 0.2f);
  // The first fade out would have ended after 0.3 s. The music started after it has the same name
  // and must not be stopped by it.
  Wait(0.4f);
  EXPECT_GT(Loudness(), kSilence);
  audio().StopBGM(true, 0.3f);
  EXPECT_EQ(audio().curMusicName, "bg");
  Wait(0.4f);
  EXPECT_EQ(audio().curMusicName, "");
  EXPECT_LT(Loudness(), kSilence);
}

TEST_F(Sounds, AHeldClipIsNotStacked) {
  // With a hold of 0.5 s the call at 0 s plays, the one at 0.3 s is refused and the one at 0.6 s
  // plays again.
  for (int i = 0; i < 3; ++i) {
    audio().Play("click", 1, 0.5f);
    Wait(0.3f);
  }
  EXPECT_EQ(TakePlayCount(), 2u);
  // A hold ends with a wait as long as itself, though frame times summed in floats fall a hair short of it.
  Wait(0.5f);
  for (int i = 0; i < 3; ++i) {
    audio().Play("click", 1, 0.1f);
    Wait(0.1f);
  }
  EXPECT_EQ(TakePlayCount(), 3u);

  // Passing true holds the clip for its own length, so a call 0.1 s before its end is refused and
  // one 0.1 s after it is let through.
  audio().Play("passLv", 1, true);
  Wait(AudioClip::Load("audio/se/passLv")->length() - 0.1f);
  audio().Play("passLv", 1, true);
  EXPECT_EQ(TakePlayCount(), 1u);
  Wait(0.2f);
  audio().Play("passLv", 1, true);
  // A call without a hold is not bound by the one that is running.
  audio().Play("passLv");
  EXPECT_EQ(TakePlayCount(), 2u);

  // A hold of zero still refuses a repeat in the same frame and ends with the next one.
  audio().Play("click", 1, 0.0f);
  audio().Play("click", 1, 0.0f);
  Step();
  audio().Play("click", 1, 0.0f);
  EXPECT_EQ(TakePlayCount(), 2u);
  // A negative hold has not ended even after 2 s.
  audio().Play("passLv", 1, -1.0f);
  Wait(2);
  audio().Play("passLv", 1, -1.0f);
  EXPECT_EQ(TakePlayCount(), 1u);
}

TEST_F(Sounds, GuideClipsPlayOneAtATime) {
  const std::string sound = ReadResource("audio/se/click.wav").value();
  WriteResource("audio/se/gd_a.wav", sound);
  WriteResource("audio/se/gd_b.wav", sound);
  audio().Play("gd_a", 1, true);
  audio().Play("gd_b");
  // By the time the delay of 1 s is over, `gd_a` has finished, so the same clip that was refused
  // above can play.
  audio().DelayPlay(1, "gd_b");
  audio().Play("lost");
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("gd_a"));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Audio Loaded Failed:lost")));
  Wait(1.1f);
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("gd_b"));
}

TEST_F(Sounds, AnObjectsOwnSourceFollowsTheSoundSwitch) {
  constexpr std::string_view kBell = R"(<object><AudioSource clip="audio/se/click"/>
    <AudioSourceCtrl clips="audio/se/passLv" autoPlay="false" randomPitch="0.2"/></object>)";
  SceneObject& bell = Build(kBell);
  bell.Get<AudioSourceCtrl>()->Play();
  bell.Get<AudioSourceCtrl>()->Play();
  // The two calls give one play, and the controller's clip replaces the source's own.
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("passLv"));
  EXPECT_THAT(bell.Get<AudioSource>()->pitch(), AllOf(FloatNear(1, 0.2f), Ne(1)));

  audio().SetSoundOpen(false);
  EXPECT_TRUE(bell.Get<AudioSource>()->mute());
  bell.SetActive(false);
  // The switch changes while the object is inactive, so the source has to catch up when it is
  // shown again.
  audio().SetSoundOpen(true);
  bell.SetActive(true);
  EXPECT_FALSE(bell.Get<AudioSource>()->mute());

  SceneObject& hushed = Build(R"(<object><AudioSource clip="audio/se/click" mute="true"/><AudioSourceCtrl/></object>)");
  hushed.SetActive(false);
  hushed.SetActive(true);
  // A source muted by its layout stays muted although sound is on.
  EXPECT_TRUE(hushed.Get<AudioSource>()->mute());

  audio().SetSoundOpen(false);
  Restart();
  EXPECT_TRUE(Build(kBell).Get<AudioSource>()->mute());
}

}  // namespace
