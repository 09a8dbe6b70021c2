/*
 * Measures the built effects and music sample by sample: how loud they are, whether they click and
 * how the music passes its loop point. Channels decodes a clip into one list of samples per
 * channel, and Levels and Peak turn such a list into numbers to compare.
 */
#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/ClipReader.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr std::size_t kClipRate = 44100;
using Samples = std::vector<float>;

/// The channels of a clip as the build made it.
std::vector<Samples> Channels(const std::string& path) {
  const AudioClip* clip = AudioClip::Load(path);
  if (!clip) throw std::runtime_error("no clip " + path);
  ClipReader reader(*clip);
  // Adding a second before rounding down makes room for the whole clip: 2.3 seconds get space for
  // 3.
  Samples room(static_cast<std::size_t>(clip->length() + 1) * kClipRate * reader.channels());
  std::vector<Samples> channels(reader.channels());
  std::size_t index = 0;
  // The samples of the channels alternate, so the running index modulo their number tells where
  // each belongs.
  for (const float sample : reader.Read(room)) channels[index++ % channels.size()].push_back(sample);
  return channels;
}

float Peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The wave may reach further down than up, so both ends count. There must be at least one
  // sample.
  return std::max(-lowest, highest);
}

/// The level in decibels of each stretch of `seconds`, a quarter of that apart.
std::vector<double> Levels(Samples samples, double seconds) {
  const auto window = static_cast<std::size_t>(seconds * kClipRate);
  // A clip shorter than the window is filled up with silence, so there is at least one level.
  samples.resize(std::max(samples.size(), window));
  std::vector<double> energies{0}, levels;
  // Entry i is the sum of the squares of the first i samples, so the energy of a window is a
  // single subtraction. A mean square of 0.01 comes out as -20 decibels.
  for (const double sample : samples) energies.push_back(energies.back() + sample * sample);
  for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
    levels.push_back(10 * std::log10((energies[start + window] - energies[start]) / window));
  }
  return levels;
}

using Clips = EngineTest;

TEST_F(Clips, EffectsAreDistinctEvenlyLoudAndFreeOfClippingAndClicks) {
  const auto names = ListResources("audio/se", ".wav");
  ASSERT_THAT(names, testing::Contains("fruitDie"));
  std::set<Samples> seen;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Samples samples = Channels("audio/se/" + name).front();
    // The loudest 0.15 seconds decide, so a quiet tail does not make an effect count as too soft.
    EXPECT_THAT(std::ranges::max(Levels(samples, 0.15)), AllOf(Gt(-25), Lt(-15)));
    EXPECT_LT(Peak(samples), 0.85f);
    // A clip that starts or stops away from zero would be heard as a click.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
    EXPECT_GT(Peak(std::span(samples).first(std::min<std::size_t>(samples.size(), kClipRate / 5))), 0.01f)
        << "it lags behind what it stands for";
    // insert reports false when an earlier effect has exactly the same samples.
    EXPECT_TRUE(seen.insert(samples).second);
  }
}

TEST_F(Clips, TheMusicIsLongSteadyAndLoopsWithoutASeam) {
  for (Samples samples : Channels("audio/bgm/bg")) {
    ASSERT_GT(samples.size(), 45 * kClipRate);
    EXPECT_LT(Peak(samples), 0.5f);
    // Played across the seam, which comes to lie in the middle.
    const std::size_t seam = samples.size() / 2;
    // Brings the last half to the front, so that the old first sample lands at index seam. Ten
    // samples become 5 to 9, then 0 to 4.
    std::ranges::rotate(samples, samples.end() - seam);
    EXPECT_THAT(Levels(samples, 1), testing::Each(AllOf(Gt(-31), Lt(-22))));

    // The second difference is zero on a straight line and large where the wave jumps or has a
    // kink. At the seam it spans the last two samples and the first.
    const auto bend = [&](std::size_t i) { return std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]); };
    float sharpestBefore = 0;
    // The 441 samples before the seam, 10 milliseconds, set the measure of how sharply this music
    // bends anyway.
    for (std::size_t i = seam - kClipRate / 100; i < seam; ++i) sharpestBefore = std::max(sharpestBefore, bend(i));
    EXPECT_LT(bend(seam), 2 * sharpestBefore);
    EXPECT_GT(Peak(std::span(samples).subspan(seam - kClipRate / 100, kClipRate / 100)), 0.01f)
        << "the end has died away";
  }
}

}  // namespace
