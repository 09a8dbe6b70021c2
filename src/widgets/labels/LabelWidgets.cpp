#include "widgets/labels/LabelWidgets.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/labels/TextMarkers.h"
#include "widgets/labels/UIRollNumber.h"
#include "widgets/labels/UITextTimer.h"

void RegisterLabelWidgets(engine::TypeRegistry& types) {
  types.Add<UIRollNumber, UIRollCustom, UITextTimer, UITextRollTo, TypeWrite, TypeWriterLabel>();
}
