#pragma once

#include <string_view>

#include "Instruments.h"

namespace sounds {

/// The pitch in hertz of a note such as "C5", "F#4" or "Bb3".
double Pitch(std::string_view note);

/// The pitch that lies `semitones` above another.
double Transpose(double pitch, double semitones);

/// Plays a line of notes, in steps that last `step` seconds each.
///
/// "E5 G5:2 r C5+E5+G5:4 |" is a note of one step, a note of two, a rest and a chord of four. A bar line is checked:
/// it must fall on a multiple of `kStepsPerBar`.
Sound Play(Instrument instrument, double step, std::string_view notes, int semitones = 0);

inline constexpr int kStepsPerBar = 8;

/// The parts of `text` between its `separator`s, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace sounds
