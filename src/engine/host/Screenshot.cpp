/*
 * Draws a list into the one shared Offscreen and reads the pixels back; the scene variant first
 * runs the layout phase, so the list shows current positions.
 */
#include "engine/host/Screenshot.h"

#include "engine/core/Runtime.h"
#include "engine/host/Offscreen.h"
#include "engine/render/SceneView.h"

namespace engine {

Bitmap TakeScreenshot(float scale) {
  SceneView& view = Single<SceneView>();
  view.pixelDensity = scale;
  Runtime::Current().RunPhase(Phase::Layout);
  return TakeScreenshot(view.Build(), scale);
}

Bitmap TakeScreenshot(const DrawList& list, float scale) {
  Offscreen& offscreen = Single<Offscreen>();
  offscreen.Paint(list, scale);
  return offscreen.Read();
}

}  // namespace engine
