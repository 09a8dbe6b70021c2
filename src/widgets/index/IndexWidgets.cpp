/*
 * Hands the five widgets that choose a colour, sprite, pivot, position or child state by index to
 * the given registry.
 */
#include "widgets/index/IndexWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/index/UIColorIndex.h"
#include "widgets/index/UIFrameIndex.h"
#include "widgets/index/UIPositionIndex.h"
#include "widgets/index/UISwitchChild.h"

void RegisterIndexWidgets(engine::TypeRegistry& types) {
  types.Add<UIColorIndex, UIFrameIndex, UIPivotIndex, UIPositionIndex, UISwitchChild>();
}
