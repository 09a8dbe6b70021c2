#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) { types.Add<AudioSource>(); }

}  // namespace engine
