#include "widgets/WidgetTypes.h"

void RegisterWidgetTypes(engine::TypeRegistry&) {}
