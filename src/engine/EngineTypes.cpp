#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterRenderTypes(types);
  types.Add<AudioSource>();
}

}  // namespace engine
