/*
 * Composes the looping background tune from text scores. SeasideTune walks through the sections in
 * order, and Perform adds each one's lead, descant, chords, bass and drums to the tracks of one
 * shared Band at the section's start time. Mix then turns the finished tracks into one channel per
 * ear, and CloseLoop folds the ringing end back over the start. Notes may ring across bars and
 * sections, because tracks grow as needed and nothing is cut before that last step.
 */
#include "Music.h"

#include <array>
#include <cmath>
#include <map>

#include "Score.h"

namespace sounds {
namespace {

constexpr double kBeatsPerMinute = 116;
// A beat is two steps, so a step lasts 30 / 116, about 0.259 seconds, and a bar of eight about
// 2.07.
constexpr double kEighth = 30 / kBeatsPerMinute;  // one step of the score
constexpr double kBar = kStepsPerBar * kEighth;
constexpr int kBarsPerSection = 8;

/// Eight bars. Each line of `chords` names two chords a bar.
struct Section {
  // The melody and descant are written for Play, which checks their bar lines. The chords are only
  // split at spaces: they need 16 names and no bar lines, and the double spaces merely set the
  // bars apart for the reader.
  Instrument lead;
  std::string_view melody;
  std::string_view chords;
  std::string_view descant = "";
  bool hasArpeggios = false;
  bool hasFullDrums = true;
};

constexpr std::string_view kVerse =
    "E5 G5:2 E5 G5 A5 G5:2 | E5 C5:2 E5:3 r:2 | F5 A5:2 F5 A5 C6 A5:2 | G5:3 D5:3 r D5 | "
    "E5 G5:2 E5 G5 A5 G5:2 | C6:3 B5 A5:2 E5:2 | F5 A5:2 F5 E5 F5 A5:2 | G5:3 D5:3 r:2 |";
constexpr std::string_view kVerseChords = "C C  Am Am  F F  G G  C C  Am Am  Dm Dm  G G7";

constexpr std::string_view kAnswer =
    "E5 G5:2 E5 G5 A5 G5:2 | E5 C5:2 E5:3 r:2 | F5 A5:2 F5 A5 C6 A5:2 | B5:3 D6:3 r B5 | "
    "C6 G5:2 E5 G5 A5 G5:2 | C6:3 B5 A5:2 E5:2 | F5 A5:2 F5 G5 F5 D5:2 | C5:3 E5 C5:2 r:2 |";
constexpr std::string_view kAnswerChords = "C C  Am Am  F F  G G  C C  Am Am  Dm G7  C C";
constexpr std::string_view kAnswerEchoes = "r:8 | r:5 A5 C6 E6 | r:8 | r:8 | r:8 | r:8 | r:8 | r:5 G5 C6 E6 |";
constexpr std::string_view kAnswerDescant =
    "E6:8 | C6:6 E6:2 | F6:8 | D6:6 G6:2 | E6:8 | E6:4 C6:4 | D6:4 B5:4 | C6:6 r:2 |";

constexpr std::string_view kBridge =
    "A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:4 | G5:3 E5 G5:2 B5:2 | A5:6 r E5 | "
    "F5:3 E5 F5:2 A5:2 | G5:3 E5 C5:2 E5:2 | D5:2 F#5 A5:2 C6 A5:2 | B5:3 G5:3 r:2 |";
constexpr std::string_view kBridgeChords = "F F  G G  Em Em  Am Am  Dm Dm  C C  D7 D7  G G7";

constexpr std::string_view kInterlude =
    "A4 C5 E5 A5:2 E5 C5:2 | G4 B4 E5 G5:2 E5 B4:2 | A4 C5 F5 A5:2 G5 F5:2 | E5:3 G5:3 r:2 | "
    "D5 F5 A5 D6:2 A5 F5:2 | E5 G5 C6:2 r G5 E5:2 | F5:2 A5 C6:2 A5 F5:2 | G5 r G5 F5:2 D5 B4:2 |";
constexpr std::string_view kInterludeChords = "Am Am  Em Em  F F  C C  Dm Dm  C C  F F  G7 G7";

constexpr std::string_view kInterludeDescant =
    "C6:8 | B5:8 | A5:8 | G5:4 C6 D6 E6:2 | F6:8 | E6:8 | C6:4 A5:4 | B5:4 D6:4 |";

constexpr Section kSections[] = {
    {.lead = SteelPan, .melody = kVerse, .chords = kVerseChords},
    {.lead = SteelPan, .melody = kAnswer, .chords = kAnswerChords, .descant = kAnswerEchoes},
    {.lead = Flute, .melody = kBridge, .chords = kBridgeChords, .hasArpeggios = true},
    {.lead = SteelPan, .melody = kAnswer, .chords = kAnswerChords, .descant = kAnswerDescant, .hasArpeggios = true},
    {.lead = Marimba,
     .melody = kInterlude,
     .chords = kInterludeChords,
     .descant = kInterludeDescant,
     .hasFullDrums = false},
};

/// What the bass plays under a chord, and the ukulele's four strings from the lowest up.
struct Chord {
  std::string_view root, fifth;
  std::array<std::string_view, 4> strings;
};

// Looked up with at(), so a chord name that is not listed here throws instead of playing something
// wrong. The strings must stay in rising order, as Strum takes its direction from it.
const std::map<std::string_view, Chord> kChords = {
    {"C", {"C3", "G2", {"C4", "E4", "G4", "C5"}}},   {"Dm", {"D3", "A2", {"D4", "F4", "A4", "D5"}}},
    {"D7", {"D3", "A2", {"D4", "F#4", "A4", "C5"}}}, {"Em", {"E2", "B2", {"B3", "E4", "G4", "B4"}}},
    {"F", {"F2", "C3", {"C4", "F4", "A4", "C5"}}},   {"G", {"G2", "D3", {"B3", "D4", "G4", "B4"}}},
    {"G7", {"G2", "D3", {"D4", "F4", "G4", "B4"}}},  {"Am", {"A2", "E2", {"C4", "E4", "A4", "C5"}}},
};

/// One track for each player.
struct Band {
  Sound lead, descant, ukulele, marimba, bass, drums, congas, shaker;
};

/// The chords of the two halves of a bar.
struct Harmony {
  // Steps 0 to 3 belong to the first chord, 4 to 7 to the second. The references point into
  // `kChords`, which never changes.
  const Chord& At(int step) const { return step < kStepsPerBar / 2 ? first : second; }

  const Chord& first;
  const Chord& second;
};

/// Down, down-up, up-down-up.
void Strum(Sound& track, double start, Harmony harmony) {
  struct Stroke {
    int step, steps;
    double gain;
  };
  // Each stroke lasts until the next begins: step 0 holds for 2, step 2 for 1, step 3 for 2, up to
  // the end of the bar. Even steps are down strokes and odd ones up, so moving a stroke by one
  // step also turns it round.
  constexpr Stroke kStrokes[] = {{0, 2, 0.8}, {2, 1, 1}, {3, 2, 0.7}, {5, 1, 0.7}, {6, 1, 1}, {7, 1, 0.6}};
  constexpr double kStringToString = 0.009;
  for (const auto& [step, steps, gain] : kStrokes) {
    const auto& strings = harmony.At(step).strings;
    const bool isUp = step % 2 == 1;
    for (std::size_t i = 0; i < strings.size(); ++i) {
      // An up stroke meets the highest string first. The four strings follow each other by 9
      // milliseconds, so the last sounds 27 after the first.
      const double pitch = Pitch(strings[isUp ? strings.size() - 1 - i : i]);
      track.Add(start + step * kEighth + i * kStringToString, Ukulele(pitch, steps * kEighth), gain);
    }
  }
}

/// Three, three and two eighths: the lilt of a calypso.
void WalkBass(Sound& track, double start, Harmony harmony) {
  // The notes start at eighths 0, 3, 4 and 6 and last 3, 1, 2 and 2, which fills the bar. The
  // second chord enters at 4, just as in Harmony::At.
  track.Add(start, Bass(Pitch(harmony.first.root), 3 * kEighth))
      .Add(start + 3 * kEighth, Bass(Pitch(harmony.first.fifth), kEighth), 0.75)
      .Add(start + 4 * kEighth, Bass(Pitch(harmony.second.root), 2 * kEighth), 0.9)
      .Add(start + 6 * kEighth, Bass(Pitch(harmony.second.fifth), 2 * kEighth), 0.8);
}

void Arpeggiate(Sound& track, double start, Harmony harmony) {
  // Indexes into the chord's strings: over a C chord the first four steps are C4, G4, C5 and E4.
  // The accents fall on steps 0, 3 and 6.
  constexpr int kStrings[kStepsPerBar] = {0, 2, 3, 1, 2, 3, 1, 2};
  for (int step = 0; step < kStepsPerBar; ++step) {
    const double pitch = Pitch(harmony.At(step).strings[kStrings[step]]);
    track.Add(start + step * kEighth, Marimba(pitch, kEighth), step % 3 == 0 ? 1 : 0.65);
  }
}

/// A bar of sixteenths: "X" is a strong hit, "x" a soft one.
void Beat(Sound& track, double start, const Sound& drum, std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Two characters make one step, so a full bar takes 16 of them. Anything other than "." and
    // "X" counts as soft.
    if (pattern[i] != '.') track.Add(start + i * kEighth / 2, drum, pattern[i] == 'X' ? 1 : 0.45);
  }
}

// The congas play a fill in the section's last bar. A section without full drums keeps shaker and
// congas and loses only kick and clave, which is why those two come after the return.
void Drum(Band& band, double start, int bar, bool isFull) {
  const bool isFill = bar == kBarsPerSection - 1;
  // The bar number seeds the noise, so the shaker differs from bar to bar yet repeats in every
  // section.
  Beat(band.shaker, start, Shaker(bar + 1), isFull ? "x.Xxx.Xxx.Xxx.Xx" : "x.X.x.X.x.X.x.X.");
  Beat(band.congas, start, Conga(Pitch("C4")), isFill ? "....X...XxX.x..." : "....X..x....X...");
  Beat(band.congas, start, Conga(Pitch("G3")), isFill ? "...........x.xXX" : "..........x...Xx");
  if (!isFull) return;
  Beat(band.drums, start, Kick(), "X.......X.....x.");
  // The pattern spans two bars, three hits and then two: a son clave.
  Beat(band.drums, start, Clave().Gain(0.35), bar % 2 == 0 ? "X.....X.....X..." : "....X...X.......");
}

void Perform(Band& band, double start, const Section& section) {
  band.lead.Add(start, Play(section.lead, kEighth, section.melody), section.lead == Flute ? 0.6 : 1);
  band.descant.Add(start, Play(Flute, kEighth, section.descant));
  const auto chords = Split(section.chords, ' ');
  for (int bar = 0; bar < kBarsPerSection; ++bar) {
    const double barStart = start + bar * kBar;
    const Harmony harmony{kChords.at(chords.at(2 * bar)), kChords.at(chords.at(2 * bar + 1))};
    Strum(band.ukulele, barStart, harmony);
    WalkBass(band.bass, barStart, harmony);
    if (section.hasArpeggios) Arpeggiate(band.marimba, barStart, harmony);
    Drum(band, barStart, bar, section.hasFullDrums);
  }
}

/// What one ear hears: `side` is -1 for the left and 1 for the right.
Sound Mix(const Band& band, int side) {
  struct Fader {
    const Sound& track;
    double gain, pan, reverb;
  };
  const Fader faders[] = {
      {band.lead, 1, 0.05, 0.4},      {band.descant, 0.2, -0.3, 0.7}, {band.ukulele, 0.3, -0.5, 0.2},
      {band.marimba, 0.3, 0.55, 0.3}, {band.bass, 0.55, 0, 0},        {band.drums, 0.55, 0, 0.08},
      {band.congas, 0.3, -0.3, 0.2},  {band.shaker, 0.3, 0.45, 0.1},
  };
  Sound mix, room;
  for (const auto& [track, gain, pan, reverb] : faders) {
    // The squares of the two ears' gains add up to the same sum wherever a track is panned. At
    // 0.55 the right gets sqrt(1.55) = 1.24 and the left sqrt(0.45) = 0.67.
    mix.Add(0, track, gain * std::sqrt(1 + pan * side));
    room.Add(0, track, gain * reverb);
  }
  // The room is fed without panning; its width comes from giving each ear another shape, 0 on the
  // left and 2 on the right.
  return mix.Add(0, room.Echoes(1.4, 1 + side));
}

/// Lays whatever still rings after `seconds` over the beginning, where it is heard when the tune repeats.
Sound CloseLoop(Sound sound, double seconds) {
  // The sound must be at least `seconds` long. The tail is copied out first, since the resize
  // drops it. As long as it is shorter than the loop, the result has exactly the loop's length,
  // which keeps both channels equal.
  Sound tail;
  tail.samples.assign(sound.samples.begin() + ToSamples(seconds), sound.samples.end());
  sound.samples.resize(ToSamples(seconds));
  return sound.Add(0, tail);
}

}  // namespace

Stereo SeasideTune() {
  Band band;
  double length = 0;
  for (const Section& section : kSections) {
    Perform(band, length, section);
    length += kBarsPerSection * kBar;
  }
  return {CloseLoop(Mix(band, -1), length), CloseLoop(Mix(band, 1), length)};
}

}  // namespace sounds
