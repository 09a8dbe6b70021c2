/*
 * Hands the label components to the registry: rolling numbers, timers and markers first, then the
 * remaining effects. A new component must be named here too.
 */
#include "widgets/labels/LabelWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/labels/TextMarkers.h"
#include "widgets/labels/UILoadingDot.h"
#include "widgets/labels/UIRollNumber.h"
#include "widgets/labels/UITextSpacing.h"
#include "widgets/labels/UITextTimer.h"
#include "widgets/labels/UITextType.h"

void RegisterLabelWidgets(engine::TypeRegistry& types) {
  types.Add<UIRollNumber, UIRollCustom, UITextTimer, UITextRollTo, TypeWrite, TypeWriterLabel>();
  types.Add<UILoadingDot, UITextSpacing, UITextType>();
}
