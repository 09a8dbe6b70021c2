#pragma once

#include "bench/Processes.h"

// What the same kinds of work cost on this machine with nothing of the game around them.
namespace bench {

/// The mean of some hundred Box2D steps over a heap of 55 circles that never sleep.
double BareStepSeconds();
/// The mean of some dozen frames of two backdrops and 300 sprites in one draw call.
double BareDrawSeconds();
/// A window with nothing in it.
FirstFrame BareWindow();

}  // namespace bench
