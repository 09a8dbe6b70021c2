/*
 * Registers the canvas components with the type registry in one call, so that they can be named in
 * templates; a new component of this kind has to be added to one of the two lists to be found
 * there.
 */
#include "engine/ui/CanvasTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/SweepEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types) {
  types.Add<Canvas, CanvasGroup, RectClip, Image, RawImage, Text, DissolveEffect, ShineEffect>();
  types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
            AspectRatioFitter>();
}

}  // namespace engine
