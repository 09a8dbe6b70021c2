/*
 * Turns written notes into frequencies and lines of notes into sound. Play splits a line into
 * words, a word into notes and length, and a chord into single notes, then mixes each note in at
 * its step. Malformed notes and bars that do not add up throw.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sounds {

double Transpose(double pitch, double semitones) { return pitch * std::exp2(semitones / 12); }

double Pitch(std::string_view note) {
  // A letter's index is its distance from C in semitones, with the blanks standing for the black
  // keys. "A4" gives 12 * 4 + 9 = 57 semitones above the lowest C, which is 440 hertz.
  constexpr std::string_view kKeys = "C D EF G A B";
  constexpr double kLowestC = 16.3516;
  const std::size_t key = kKeys.find(note.front());
  if (key == kKeys.npos || note.size() < 2) throw std::invalid_argument("not a note: " + std::string(note));
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  return Transpose(kLowestC, 12 * (note.back() - '0') + static_cast<int>(key) + accidental);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The parts are views into `text`, which must outlive them.
  std::vector<std::string_view> parts;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
  }
  return parts;
}

Sound Play(Instrument instrument, double step, std::string_view notes, int semitones) {
  Sound line;
  int position = 0;
  for (const std::string_view word : Split(notes, ' ')) {
    if (word == "|") {
      if (position % kStepsPerBar != 0) throw std::invalid_argument("a bar does not add up: " + std::string(notes));
      continue;
    }
    const auto parts = Split(word, ':');
    const int steps = parts.size() > 1 ? std::stoi(std::string(parts[1])) : 1;
    for (const std::string_view note : Split(parts[0], '+')) {
      // A rest adds no samples, so one at the end does not lengthen the line.
      if (note != "r") line.Add(position * step, instrument(Transpose(Pitch(note), semitones), steps * step));
    }
    position += steps;
  }
  return line;
}

}  // namespace sounds
