#include "foundation/FoundationTypes.h"

void RegisterFoundationTypes(engine::TypeRegistry&) {}
