#pragma once

#include "Sound.h"

namespace sounds {

/// Plays one note of `pitch` hertz, held for `length` seconds. Struck instruments ring on beyond that.
using Instrument = Sound (*)(double pitch, double length);

Sound SteelPan(double pitch, double length);
Sound Marimba(double pitch, double length);
Sound Bell(double pitch, double length);
Sound Ukulele(double pitch, double length);
Sound Bass(double pitch, double length);
Sound Flute(double pitch, double length);
Sound Brass(double pitch, double length);

Sound Kick();
Sound Clave();
Sound Conga(double pitch);
Sound Shaker(std::uint32_t seed);
Sound Cymbal(double seconds);

/// An overtone of something struck: its pitch as a multiple of the note's, its strength, and how long it rings.
struct Partial {
  double ratio, gain, seconds;
};

/// Something struck, as the sum of its overtones.
Sound Ring(double pitch, const std::vector<Partial>& partials, double attack = 0.001);

}  // namespace sounds
