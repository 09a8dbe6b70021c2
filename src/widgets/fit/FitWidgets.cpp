/*
 * Hands the eight screen-fitting components to the given type registry in a single call.
 */
#include "widgets/fit/FitWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/fit/AutoFit.h"
#include "widgets/fit/UISafeArea.h"

void RegisterFitWidgets(engine::TypeRegistry& types) {
  types.Add<CameraAutoFit, CanvasAutoFit, FullAutoFit, SpriteAutoFIt, SpriteLandAutoFit, GameRootFit, UISafeArea,
            FitDropWater>();
}
