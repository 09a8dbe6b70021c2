/*
 * Adds the engine's component types to the given registry: render, canvas and control types
 * through functions of their own, and the sound, animation, particle and physics types by name
 * right here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasTypes.h"
#include "engine/ui/controls/ControlTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterRenderTypes(types);
  types.Add<AudioSource, Animator, ParticleSystem>();
  types.Add<Body, CircleCollider, BoxCollider, EdgeCollider, Gravity, BoxCollider3D, SphereCollider>();
  RegisterCanvasTypes(types);
  RegisterControlTypes(types);
}

}  // namespace engine
