/*
 * Assembles the reward and promotion effects as lists of name, level and sound. Each sound is
 * layered by chained Add calls whose times count from the start of the sound they are added to,
 * and reverb usually comes last so that it covers all the layers. Gains set only the balance
 * within an effect, since mastering later brings the whole to the loudness of its level.
 */
#include "Effects.h"
#include "Foley.h"
#include "Score.h"

namespace sounds {
namespace {

/// A red bag arriving: its paper, then a little tune of its own.
Sound RedBag(Instrument instrument, std::string_view tune) {
  // The tune starts at 0.1 seconds, after the paper and the bubble have begun. Reverb is already
  // included, so callers use the result as it is.
  return Rustle(0.16)
      .Add(0.02, Bubble(260, 0.12), 0.6)
      .Add(0.1, Play(instrument, 0.085, tune), 0.7)
      .Add(0.35, Coins(0.3, 4, 2), 0.2)
      .Reverb(0.3);
}

// Returned without reverb, so that the caller can put it in one room with whatever it adds.
Sound CashRegister() {
  return Knock(420).Add(0, Crack(2600, 6), 0.4).Add(0.07, Knock(560), 0.8).Add(0.13, Play(Bell, 0.1, "C7+E7:4"), 0.7);
}

/// The wheel's ratchet. It keeps pace with the light, which waits a second, races, and slows down until the fifth.
Sound Turntable() {
  constexpr double kWindUp = 1, kSlowDown = 3.75, kEnd = 5.2, kFastest = 0.08;
  const auto notes = Split("C5 E5 G5 A5 C6 A5 G5 E5", ' ');
  // The order matters: the gain lowers the whoosh alone, because the knock is added after it.
  Sound sound = Whoosh(kWindUp + 0.3, {250, 1900}, 0.75).Tremolo({5, 14}, 0.7).Gain(0.6).Add(0, Knock(300));
  std::size_t peg = 0;
  for (double time = kWindUp; time < kEnd; ++peg) {
    sound.Add(time, Knock(1250), 0.5).Add(time, Marimba(Pitch(notes[peg % notes.size()]), 0), 0.4);
    // Pegs pass every 0.08 seconds until 3.75, and then each gap grows with the time since: a peg
    // at 4.75 is followed by the next after 0.08 + 0.22 = 0.3 seconds.
    time += kFastest + (time > kSlowDown ? 0.22 * (time - kSlowDown) : 0);
  }
  return sound.Reverb(0.15, 0.5);
}

/// A counter running up through two octaves.
Sound Counting() {
  constexpr int kTicks = 36;
  constexpr double kFirstTick = 0.45, kTick = 0.045;
  Sound sound = Whoosh(kFirstTick + 0.1, {400, 2000}, 0.6).Gain(0.4).Add(0, Marimba(Pitch("C5"), 0), 0.5);
  for (int i = 0; i < kTicks; ++i) {
    // Each tick climbs two thirds of a semitone. The last one, at 35 / 36 of the way, stops just
    // short of two octaves, and the closing bell supplies the C7 one tick later. The 24.0 keeps
    // the division from rounding down to whole semitones.
    const double pitch = Transpose(Pitch("C5"), 24.0 * i / kTicks);
    sound.Add(kFirstTick + i * kTick, Ring(pitch, {{1, 0.6, 0.09}, {3, 0.15, 0.04}}));
  }
  return sound.Add(kFirstTick + kTicks * kTick, Play(Bell, 0.1, "C6+C7:3"), 0.5).Reverb(0.2, 0.6);
}

/// Brass over its chords, ending on a cymbal at the step `lastChord`.
Sound Fanfare(std::string_view tune, std::string_view chords, int lastChord) {
  constexpr double kStep = 0.095;
  return Play(Brass, kStep, tune)
      .Add(0, Play(Bell, kStep, tune, 12), 0.2)
      .Add(0, Play(Brass, kStep, chords), 0.45)
      .Add(lastChord * kStep, Kick(), 0.6)
      .Add(lastChord * kStep, Cymbal(1.2), 0.25);
}

}  // namespace

// The names become file names, so they must be unique across all groups. Times given to Add do not
// follow a tune's step: in "reward_point" the last chord falls on 3 * 0.09 = 0.27 seconds, where
// the sparkle is added, so a change to one calls for a change to the other.
std::vector<Effect> RedBagEffects() {
  return {
      {"gameRBPopUp", Level::Normal, RedBag(Marimba, "G5 A5 C6 E6")},
      {"constRBPopUp", Level::Normal, RedBag(Bell, "E6 D6 E6 G6:3")},
      {"passLvRBPopUp", Level::Normal, RedBag(SteelPan, "C5 E5 G5 A5 G5 E5+C6:4")},
      {"gainRBSucc", Level::Grand,
       Play(SteelPan, 0.075, "G5 C6 E6 C6+E6+G6:5")
           .Add(0.2, Coins(0.9, 20, 3), 0.55)
           .Add(0.22, Kick(), 0.6)
           .Reverb(0.3)},
      {"realWithdrawTip", Level::Normal,
       Play(Bell, 0.16, "E6 C6 D6 G6:3").Add(0, Play(Marimba, 0.16, "C5 E5 G4 E5+C5"), 0.6).Reverb(0.35, 1.1)},
      {"withdrawSucc", Level::Grand,
       CashRegister()
           .Add(0.25, Coins(0.7, 14, 4), 0.4)
           .Add(0.4, Fanfare("E5 F5 G5:2 C6:7", "r:2 G4+B4:2 E4+G4+C5:7", 4), 0.9)
           .Reverb(0.3)},
      {"money_rain", Level::Normal, Coins(2, 60, 5).Add(0.3, Coins(1.9, 30, 6), 0.6).Reverb(0.3)},
      {"spinning_01", Level::Subtle, Turntable()},
      {"reward_point", Level::Normal,
       Play(Bell, 0.09, "C6+G6 r C6+G6 E6+C7:4")
           .Add(0, Knock(520), 0.8)
           .Add(0.27, Sparkle(0.4, 6, 7), 0.4)
           .Reverb(0.3)},
      {"lvUp", Level::Grand,
       Fanfare("C5 C5 C5 F5:2 G5:2 C6:7", "E4+G4:3 F4+A4:2 G4+B4:2 C4+G4+E5:7", 7).Reverb(0.3, 1.1)},
      // Heard together with "lvUp", so it is only a glitter on top.
      {"lvUpTip", Level::Subtle, Play(Bell, 0.055, "C6 E6 G6 C7 E7").Add(0.3, Sparkle(0.9, 12, 8), 0.7).Reverb(0.4)},
      {"fireWork", Level::Normal, Firework(1).Add(0.3, Firework(2), 0.6).Reverb(0.35, 1.2)},
  };
}

// Swell and Tremolo shape only what precedes them in the chain: in "Bg_Light" the flute swells
// while the sparkle added afterwards keeps its own course.
std::vector<Effect> PromotionEffects() {
  return {
      {"RBTips", Level::Normal, RedBag(Bell, "C6 G6 r C6 G6 C7:3")},
      {"PR_Rotation", Level::Subtle,
       Whoosh(0.95, {500, 3000}, 0.6).Tremolo({6, 15}, 0.9).Add(0.85, Clink(Pitch("G7")), 0.4).Reverb(0.2, 0.6)},
      {"Bg_Light", Level::Normal,
       Play(Flute, 0.1, "C5+G5+D6+E6:13").Swell(0.25).Add(0.1, Sparkle(1, 14, 9), 0.6).Reverb(0.5, 1.3)},
      {"Num_Add", Level::Normal, Counting()},
      {"Fireworks", Level::Normal,
       Firework(3).Add(0.4, Firework(4), 0.7).Add(0.65, Firework(5), 0.5).Add(1.1, Firework(6), 0.8).Reverb(0.35, 1)},
      {"Receive1000", Level::Grand,
       Fanfare("G4 G4 G4 C5:3 E5:2 D5 E5 F5 G5+C6:9", "r:3 C4+E4+G4:5 B3+D4+G4:3 C4+G4+E5:9", 11)
           .Add(1.1, Sparkle(0.8, 12, 10), 0.2)
           .Reverb(0.35, 1.2)},
      {"Coin", Level::Normal,
       Clink(Pitch("G6")).Add(0.08, Play(Bell, 0.1, "C7:2")).Add(0.14, Coins(0.9, 16, 7), 0.6).Reverb(0.25)},
  };
}

}  // namespace sounds
