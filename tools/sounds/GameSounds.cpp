/*
 * Composes the game's effects from the noises of Foley and short tunes for instruments. Each
 * public function returns a list that pairs a clip's name and level with its finished sound.
 * Within a sound, `Add` places a layer at a time in seconds. The order in a chain matters: a gain
 * or filter works on what has been gathered so far, so a reverb at the end takes in all layers.
 */
#include "Effects.h"
#include "Foley.h"
#include "Score.h"

namespace sounds {
namespace {

/// Bubbles that climb as the cup fills.
Sound Pouring() {
  constexpr int kGulps = 7;
  Sound sound = Splash(0.4, 4, 3).Gain(0.3);
  // The steps above 260 Hz are 0, 4, 4, 8, 8, 12 and 12 semitones, so the bubbles climb an octave
  // in pairs. The last starts at 0.312 s and ends with the splash, at about 0.4 s.
  for (int i = 0; i < kGulps; ++i) sound.Add(i * 0.052, Bubble(Transpose(260, i * 2 + i % 2 * 2), 0.09));
  return sound;
}

/// A beam that shoots along a row or a column.
Sound Zap(double pitch) { return Sound::Sine(0.24, {pitch, pitch / 9}).Strike().Saturate(2).LowPass(4500); }

Sound Fuse(double seconds) { return Sound::Noise(seconds, 4).BandPass(5200, 2).Tremolo(31, 0.7).Fade(0.02, 0.15); }

/// A run up to a chord; each higher `rank` starts higher and brings more of the band in.
Sound Combo(int rank, std::string_view run) {
  constexpr double kStep = 0.06;
  // The time at which the last entry of the run starts: "C5 E5 G5" arrives after two steps, at
  // 0.12 s. This counts entries and not their lengths, so only the last may be longer than one
  // step.
  const double arrival = kStep * (Split(run, ' ').size() - 1);
  Sound sound = Play(SteelPan, kStep, run).Add(arrival, Sparkle(0.3 + 0.12 * rank, 4 + 3 * rank, rank + 1), 0.3);
  // The conditions add up, so rank 3 has the marimba, the brass, the cymbal and the kick. The
  // sparkle grows too, from 4 grains over 0.3 s at rank 0 to 13 over 0.66 s at rank 3.
  if (rank >= 1) sound.Add(0, Play(Marimba, kStep, run, -12), 0.5);
  if (rank >= 2) sound.Add(arrival, Play(Brass, kStep, "G4+C5+E5:6"), 0.6);
  if (rank >= 3) sound.Add(arrival, Cymbal(1), 0.35).Add(arrival, Kick(), 0.9);
  return sound.Reverb(0.3);
}

Sound VictoryFanfare() {
  // The tune takes 12 steps before its final C6, so the last chord falls at 1.26 s. The brass and
  // bass parts below also fill 12 steps before their last entry; a change to one part's lengths
  // must keep that sum, or the cymbal and the sparkle miss the chord.
  constexpr double kStep = 0.105, kLastChord = 12 * kStep;
  constexpr std::string_view kTune = "G4 C5 E5 G5:2 E5 A5:2 F5 B5:2 G5 C6:8";
  return Play(Brass, kStep, kTune)
      .Add(0, Play(Brass, kStep, "r:3 C4+E4+G4:3 C4+F4+A4:3 D4+G4+B4:3 E4+G4+C5+E5:8"), 0.45)
      .Add(0, Play(SteelPan, kStep, kTune), 0.45)
      .Add(0, Play(Bass, kStep, "r:3 C3:3 F2:3 G2:3 C3:8"), 0.6)
      .Add(kLastChord, Cymbal(1.3), 0.25)
      .Add(kLastChord, Sparkle(0.8, 12, 2), 0.2)
      .Reverb(0.3, 1.2);
}

}  // namespace

// In popUp the gain follows the whoosh directly, so it softens only that and leaves the bubble and
// the marimba as they are.
std::vector<Effect> InterfaceEffects() {
  return {
      {"click", Level::Subtle, Knock(Pitch("G5")).Gain(0.6).Add(0.004, Bubble(Pitch("C5"), 0.09)).Reverb(0.1, 0.25)},
      {"btn_click", Level::Subtle, Knock(Pitch("E5")).Add(0.045, Knock(Pitch("C6")), 0.8).Reverb(0.1, 0.25)},
      {"popUp", Level::Normal,
       Whoosh(0.16, {500, 2400}, 0.7)
           .Gain(0.3)
           .Add(0.03, Bubble(300, 0.14))
           .Add(0.09, Play(Marimba, 0.06, "G5 C6"), 0.6)
           .Reverb(0.2, 0.5)},
      {"CoinFly", Level::Normal, Coins(0.55, 11, 1).Add(0, Play(Bell, 0.07, "G6 C7"), 0.5).Reverb(0.2)},
  };
}

// The names are those of the clips, so an odd spelling such as "fragmenttation" must stay as it
// is. In synthesisBomb the chord and the bubble enter at 0.17 s, shortly before the rising tone
// ends at 0.2 s, so that no gap opens between them.
std::vector<Effect> BoardEffects() {
  return {
      {"fruitDie", Level::Normal,
       Bubble(390, 0.11).Add(0, Sound::Sine(0.07, {260, 120}).Strike(), 0.5).Add(0.012, Splash(0.16, 3, 2), 0.5)},
      {"juiceUp", Level::Subtle, Pouring()},
      {"synthesisBomb", Level::Normal,
       Sound::Sine(0.2, {260, 1050})
           .Tremolo({25, 50}, 0.6)
           .Swell(0.8)
           .Gain(0.6)
           .Add(0.17, Play(SteelPan, 0.05, "G5+C6"), 0.6)
           .Add(0.17, Bubble(200), 0.7)
           .Add(0.2, Sparkle(0.2, 4, 5), 0.25)
           .Reverb(0.2, 0.6)},
      {"fragmenttation", Level::Normal, Crack(4200, 1).Add(0.005, Shards(0.32, 16, 3600, 1), 0.7).Reverb(0.2, 0.5)},
      {"iceBroken", Level::Normal,
       Crack(1900, 2)
           .Add(0, Knock(210), 0.8)
           .Add(0.055, Crack(2900, 3), 0.7)
           .Add(0.06, Shards(0.4, 12, 2200, 4), 0.6)
           .Reverb(0.2, 0.5)},
      {"juicerBroken", Level::Normal,
       Knock(170)
           .Add(0, Crack(2400, 5), 0.8)
           .Add(0.01, Shards(0.25, 7, 1700, 6), 0.6)
           .Add(0.04, Splash(0.5, 12, 7), 0.9)
           .Reverb(0.15, 0.5)},
      {"lightFly", Level::Subtle,
       Whoosh(0.3, {1100, 4800}, 0.35).Add(0, Sound::Sine(0.3, {900, 2600}).Tremolo(34, 0.6).Swell(0.3), 0.3)},
      {"overLight", Level::Subtle, Play(Bell, 0.02, "E6").Add(0, Bubble(520, 0.06), 0.8).Reverb(0.15, 0.4)},
  };
}

// Several layers are timed to meet. The whoosh of propKnife peaks at 0.75 * 0.17 = 0.1275 s,
// between the ring at 0.12 and the splash at 0.13. In propRainbow ten notes of 0.045 s come before
// the last, so the sparkle at 0.45 s starts with the final C7. Whoever changes a step or a length
// must move these times along.
std::vector<Effect> PropEffects() {
  return {
      {"bombLine", Level::Normal,
       Blast(0.5, 170, 1).Add(0, Zap(2400), 0.3).Add(0.02, Whoosh(0.35, {3500, 600}, 0.15), 0.4)},
      {"bombCross", Level::Grand,
       Blast(0.8, 140, 2)
           .Add(0, Zap(2000), 0.3)
           .Add(0.09, Zap(3000), 0.3)
           .Add(0.09, Blast(0.5, 190, 3), 0.5)
           .Reverb(0.2)},
      {"propBombCircle", Level::Normal,
       Knock(260).Add(0, Bubble(180, 0.16), 0.8).Add(0.05, Fuse(0.55), 0.6).Add(0.03, Whoosh(0.3, {400, 1500}), 0.4)},
      {"propBombCircleBomb", Level::Grand,
       Blast(1.3, 115, 4).Add(0.05, Blast(0.7, 75, 5), 0.5).Add(0.12, Splash(0.6, 9, 8), 0.25).Reverb(0.25, 1.2)},
      {"propKnife", Level::Normal,
       Whoosh(0.17, {900, 5200}, 0.75)
           .Add(0.12, Ring(Pitch("G7"), {{1, 0.25, 0.6}, {1.006, 0.2, 0.5}, {1.51, 0.14, 0.4}, {2.24, 0.08, 0.25}}))
           .Add(0.13, Splash(0.14, 2, 9), 0.6)
           .Reverb(0.2, 0.6)},
      {"propRainbow", Level::Normal,
       Play(Bell, 0.045, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7:6")
           .Add(0, Whoosh(0.8, {900, 6000}, 0.6), 0.2)
           .Add(0.45, Sparkle(0.5, 9, 3), 0.4)
           .Reverb(0.4, 1.2)},
      {"propPosition", Level::Normal,
       Whoosh(0.7, {350, 2200}, 0.55)
           .Tremolo({7, 16}, 0.8)
           .Add(0.05, Play(Marimba, 0.065, "C5 G5 D5 A5 E5 C6 G5 E6"), 0.45)
           .Reverb(0.2, 0.6)},
      {"boxOpen", Level::Normal,
       Knock(240)
           .Add(0.07, Knock(330))
           .Add(0.12, Bubble(280, 0.13))
           .Add(0.17, Play(Bell, 0.06, "E6 G6 C7"), 0.4)
           .Reverb(0.25, 0.7)},
  };
}

// The rank given to Combo matches the number in the clip's name, and the runs grow with it, from
// three entries to seven. In overHeart both parts take six steps of 0.1 s before their last chord,
// which is where the sparkle comes in, at 0.6 s.
std::vector<Effect> CheerEffects() {
  return {
      {"combo_0", Level::Normal, Combo(0, "C5 E5 G5")},
      {"combo_1", Level::Normal, Combo(1, "C5 E5 G5 C6:2")},
      {"combo_2", Level::Grand, Combo(2, "E5 G5 A5 C6 E6:3")},
      {"combo_3", Level::Grand, Combo(3, "E5 G5 A5 C6 D6 E6 C6+G6:5")},
      {"overHeart", Level::Grand,
       Play(SteelPan, 0.1, "E5 G5 C6:2 A5 C6 G5+E6:6")
           .Add(0, Play(Ukulele, 0.1, "C4+E4+G4:4 C4+F4+A4:2 C4+E4+G4+C5:8"), 0.5)
           .Add(0.6, Sparkle(0.6, 9, 4), 0.25)
           .Reverb(0.35, 1.1)},
      {"starOk", Level::Normal,
       Play(Bell, 0.05, "G6 C6+C7:4").Add(0, Kick(), 0.6).Add(0.06, Sparkle(0.25, 5, 6), 0.35).Reverb(0.3)},
      {"passLv", Level::Grand, VictoryFanfare()},
  };
}

}  // namespace sounds
