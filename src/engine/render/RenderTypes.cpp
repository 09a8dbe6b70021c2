/*
 * Registers the rendering components with the type registry in one call. Renderer is not among
 * them: it is abstract, and MeshRenderer takes over its fields through Inherit.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, SpriteRenderer, MeshRenderer, LineRenderer, PolygonRenderer, TrailRenderer, DebugLines>();
}

}  // namespace engine
