#pragma once

#include "engine/core/JsonFwd.h"

// Each of these measures something and adds its figures to the report: times in milliseconds, sizes in megabytes.
namespace bench {

/// `start`.
void MeasureStart(engine::Json& report);
/// `draw` and `memory`, which is this process's peak: nothing large may have gone before.
void MeasureDrawing(engine::Json& report);
/// `frame`, `worstFrame`, `drawCalls` and `idleAllocations`.
void MeasureFrames(engine::Json& report);
/// `perThousandActiveObjects`, what a thousand of many active objects add to a frame against what a thousand add when
/// they are few, and `inactiveObjects`, a frame among many inactive objects against one without them.
void MeasureScaling(engine::Json& report);
/// `liveObjects` and `resident` after every level, against what they were once every theme and window had been seen.
void MeasureEndurance(engine::Json& report);

}  // namespace bench
