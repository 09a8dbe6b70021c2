#include "engine/EngineTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace engine
