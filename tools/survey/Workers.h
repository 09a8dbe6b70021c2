#pragma once

#include <vector>

#include "survey/Trial.h"

namespace survey {

/// Plays the trials on every core. A process has only one runtime, so each game gets a process of its own.
void PlayAll(std::vector<Trial>& trials);

}  // namespace survey
