#pragma once

#include "Sound.h"

namespace sounds {

struct Stereo {
  Sound left, right;
};

/// The calypso of the juice stall. Its end runs on into its beginning.
Stereo SeasideTune();

}  // namespace sounds
