/*
 * Plays a generated 440 Hz tone through audio sources and measures the result. Without a device
 * the tests go by isPlaying and the list of clips played. After StartLoopback they take the mixed
 * samples, which Listen reduces to peaks, a pitch and the steepest step between samples. The last
 * test needs a process of its own.
 */
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr int kRate = Mixer::kLoopbackRate;
constexpr float kToneHertz = 440;
constexpr float kSilence = 1e-4f;

/// A mono WAV file of a steady tone.
std::string Tone(float seconds) {
  std::string file;
  // Appends the bytes of each number as they lie in memory, so the argument's type sets the
  // field's width: four bytes for an int, two for an int16_t. WAV is little-endian, and so must
  // the machine be.
  const auto put = [&](auto... numbers) {
    (file.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  const int frames = static_cast<int>(std::lround(seconds * kRate));
  file += "RIFF";
  // This size leaves out the eight bytes up to and including itself: 36 remain of the header, and
  // each frame adds 2.
  put(36 + 2 * frames);
  file += "WAVEfmt ";
  put(16, std::int16_t{1}, std::int16_t{1}, kRate, 2 * kRate, std::int16_t{2}, std::int16_t{16});
  file += "data";
  put(2 * frames);
  // The peak of 8000 is about a quarter of the 16-bit range, which leaves room for tones to
  // overlap without clipping.
  for (int i = 0; i < frames; ++i) put(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * kToneHertz * i / kRate)));
  return file;
}

struct Heard {
  float left = 0, right = 0;  // peaks
  float hertz = 0;
  // The largest change from one left sample to the next. A gap or a click shows up here.
  float steepestStep = 0;
};

class Sound : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Half a second holds 220 whole cycles, so the tone joins its own beginning smoothly when
    // looped.
    WriteResource("audio/tone.wav", Tone(0.5f));
    tone = AudioClip::Load("audio/tone");
    ASSERT_TRUE(tone);
  }

  AudioSource& NewSource(std::string_view fields = "") {
    return *Build(fmt::format("<object name='speaker'><AudioSource {}/></object>", fields)).Get<AudioSource>();
  }

  /// Skips one frame, in which the device eases into any change.
  Heard Listen(float seconds = 0.1f) {
    Step();
    // Throws away what was mixed up to now, so that the measurement starts clean.
    Audio().TakeMix();
    Wait(seconds);
    const std::vector<float> mix = Audio().TakeMix();
    Heard heard;
    // Left and right samples alternate. The loop starts at the second frame because each step
    // looks back one frame.
    for (std::size_t i = 2; i < mix.size(); i += 2) {
      heard.left = std::max(heard.left, std::abs(mix[i]));
      heard.right = std::max(heard.right, std::abs(mix[i + 1]));
      heard.steepestStep = std::max(heard.steepestStep, std::abs(mix[i] - mix[i - 2]));
      // Each rise through zero is one cycle. The mix lasts size / (2 * kRate) seconds, so a cycle
      // adds the inverse of that: 44 of them in 0.1 seconds make 440. So short a stretch resolves
      // 10 Hz, hence the tolerance of 15 in the tests.
      if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += 2.0f * kRate / static_cast<float>(mix.size());
    }
    return heard;
  }

  const AudioClip* tone = nullptr;
};

TEST_F(Sound, ClipsLoadOnceAndOnlySoundIsAClip) {
  EXPECT_EQ(AudioClip::Load("audio/tone"), tone);
  EXPECT_FLOAT_EQ(tone->length(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClip::Decode(Tone(0.2f), "fetched")->length(), 0.2f);

  WriteResource("audio/text.wav", "RIFF, but no more");
  EXPECT_FALSE(AudioClip::Load("audio/text"));
  EXPECT_FALSE(AudioClip::Load("audio/absent"));
  // No bytes at all, a header without frames, and a header of 44 bytes cut off after 30.
  for (const std::string& bytes : {std::string(), Tone(0), Tone(1).substr(0, 30)}) {
    EXPECT_FALSE(AudioClip::Decode(bytes, "fetched"));
  }
}

TEST_F(Sound, WithoutADevicePlayingFollowsTheRealClock) {
  // Stopping the game's time must not hold the sound.
  Time().setScale(0);
  // At pitch 2 the half second takes 0.25. The end has to fall between the 14th and the 16th step
  // played; the 60 steps of the pause do not count.
  AudioSource& source = NewSource("clip='audio/tone' pitch='2'");
  Step(10);
  source.Pause();
  Step(60);
  EXPECT_FALSE(source.isPlaying());
  source.Resume();
  Step(4);
  EXPECT_TRUE(source.isPlaying());
  Step(2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("tone"));
}

TEST_F(Sound, VolumeMutePitchAndPauseAreHeardAtOnce) {
  Audio().StartLoopback();
  AudioSource& source = NewSource("clip='audio/tone' loop='true'");
  const Heard full = Listen();
  EXPECT_GT(full.left, 0.1f);
  EXPECT_NEAR(full.hertz, kToneHertz, 15);

  source.setVolume(0.5f);
  source.setPitch(2);
  const Heard changed = Listen();
  EXPECT_NEAR(changed.left, full.left / 2, 0.005f);
  EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 15);

  source.setMute(true);
  EXPECT_LT(Listen().left, kSilence);
  EXPECT_TRUE(source.isPlaying());
  source.setMute(false);
  source.Pause();
  EXPECT_LT(Listen().left, kSilence);
  source.Resume();
  // Compared with the changed level, not the full one: the volume of 0.5 has to outlast both mute
  // and pause.
  EXPECT_NEAR(Listen().left, changed.left, 0.005f);
}

TEST_F(Sound, ALoopHasNoGapAndRecoversFromAStall) {
  AudioSource& source = NewSource("clip='audio/tone' loop='true'");
  Wait(0.7f);
  Audio().StartLoopback();  // as speakers do, it opens after the music has begun
  const Heard heard = Listen(3);
  EXPECT_NEAR(heard.hertz, kToneHertz, 1);
  // A sine with peak A changes by at most A * 2 * pi * f / rate from one sample to the next. With
  // 5 percent to spare, a jump at the seam would go beyond that.
  EXPECT_LT(heard.steepestStep, 1.05f * heard.left * 2 * kPi * kToneHertz / kRate);

  // A single frame of five seconds plays the stall.
  runtime->RunFrame(5);
  EXPECT_NEAR(Listen().left, heard.left, 0.005f);
  source.object().Destroy();
  Step();
  EXPECT_LT(Listen().left, kSilence);
}

TEST_F(Sound, OneShotsOverlapAndEndByThemselvesOrWhenStopped) {
  Audio().StartLoopback();
  AudioSource& source = NewSource();
  source.PlayOneShot(*tone);
  const float single = Listen().left;
  source.Stop();
  EXPECT_LT(Listen().left, kSilence);

  source.PlayOneShot(*tone);
  source.PlayOneShot(*tone, 0.5f);
  source.Play();  // of its own clip, which does not cut them off
  // Both start in the same frame, so their waves coincide and the peaks add up to 1 + 0.5.
  EXPECT_NEAR(Listen().left, 1.5f * single, 0.005f);
  Wait(0.4f);
  EXPECT_LT(Listen().left, kSilence);
  EXPECT_FALSE(source.isPlaying());

  source.setEnabled(false);
  source.PlayOneShot(*tone);
  // Just the first three one-shots are listed. Neither Play without a clip nor the one-shot on the
  // disabled source adds an entry.
  EXPECT_THAT(Audio().TakePlayed(), ElementsAre("tone", "tone", "tone"));
}

TEST_F(Sound, AClipAtAPointComesFromItsSide) {
  Audio().StartLoopback();
  AudioSource::PlayAtPoint(*tone, {-5, 0, 0});
  const Heard heard = Listen();
  EXPECT_GT(heard.left, 1.5f * heard.right);
  EXPECT_GT(heard.right, 0.01f);
}

/// OpenAL reads its settings once in a process, so this needs a new one.
TEST_F(Sound, WithoutSpeakersItSaysSoOnceAndGoesOn) {
  // In this style the test binary is started again for the death test and not merely forked.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto playWithoutSpeakers = [&] {
    // OpenAL may use ALSA alone, and ALSA gets an empty configuration, so no device can be opened.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    config.isScripted = false;
    Restart();
    NewSource("clip='audio/tone' loop='true'");
    while (Audio().isOpening()) Step();
    Step(10);
    // _exit runs no destructors, so the runtime and the folder have to be cleared away by hand
    // before it.
    runtime.reset();
    std::filesystem::remove_all(folder.path());
    _exit(0);
  };
  // The pattern allows exactly one line of output, so a message repeated in each step would fail.
  EXPECT_EXIT(playWithoutSpeakers(), testing::ExitedWithCode(0), "^[^\n]*runs silent.\n$");
}

}  // namespace
