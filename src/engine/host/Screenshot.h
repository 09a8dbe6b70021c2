#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Paints the current scene without a window, at `scale` times the size of the logical screen.
/// The graphics context is made on first use; throws when there is none to be had.
Bitmap TakeScreenshot(float scale = 1);

/// The same for a list made by hand.
Bitmap TakeScreenshot(const DrawList& list, float scale = 1);

}  // namespace engine
