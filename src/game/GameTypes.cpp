#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

void RegisterGameTypes(engine::TypeRegistry&) {}
