/*
 * Manages what renderers have in common: their sorting fields and the choice between a shared and
 * a private material. A private copy wins wherever it exists, until setMaterial drops it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SceneView.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("sortingOrder", &Renderer::mSortingOrder)
      .Add("overrideSorting", &Renderer::mOverrideSorting)
      .Add("material", &Renderer::shared);
}

Renderer* Renderer::GroupOn(const SceneObject& object) {
  for (const auto& component : object.components()) {
    Renderer* renderer = component->As<Renderer>();
    if (renderer && renderer->isGroup()) return renderer;
  }
  return nullptr;
}

void Renderer::setOverrideSorting(bool overrides) {
  // SceneView compares sorting orders itself but not this flag, so a real change has to be
  // reported.
  if (std::exchange(mOverrideSorting, overrides) != overrides) Single<SceneView>().InvalidateOrder();
}

Material& Renderer::sharedMaterial() {
  if (own) return *own;
  if (!shared) shared = Material::Load(Material::kDefaultShader);
  return *shared;
}

Material& Renderer::material() {
  // From here on, changes to the shared material no longer reach this renderer.
  if (!own) own = std::make_unique<Material>(sharedMaterial());
  return *own;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
  shared = std::move(material);
  // The private copy would otherwise go on hiding the new material. References obtained from
  // material() end here.
  own.reset();
}

Paint Renderer::PaintWith(const Texture* texture, Color tint) const {
  const Material* material = currentMaterial();
  return material ? Paint{texture, tint * material->color, &material->effects} : Paint{texture, tint};
}

}  // namespace engine
