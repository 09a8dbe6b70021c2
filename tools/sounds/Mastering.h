#pragma once

#include "Effects.h"
#include "Music.h"

namespace sounds {

/// The effect at its level, without rumble, peaks that would clip, or silence at its end.
Sound Master(const Effect& effect);

/// The music at a level that leaves room for the effects.
Stereo Master(Stereo music);

}  // namespace sounds
