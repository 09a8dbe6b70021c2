/*
 * Grays sprites by swapping whole materials, which each component makes once and shares among its
 * renderers. The list of renderers is fixed at creation, so sprites added later are not touched.
 */
#include "widgets/gray/SpriteGray.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "widgets/gray/Grayable.h"

using namespace engine;

std::shared_ptr<Material> GrayMaterials::For(bool isGray) {
  std::shared_ptr<Material>& material = isGray ? grayMaterial : normalMaterial;
  if (!material) material = Material::Create(isGray ? "Custom/SpriteGray" : Material::kDefaultShader);
  return material;
}

void SpriteGray::Describe(Fields<SpriteGray>& fields) {
  fields.Add("exitGrayArr", &SpriteGray::exitGrayArr, "renderers that stay in colour")
      .Method("SetGrayState", &SpriteGray::SetGrayState);
}

void SpriteGray::OnCreate() { containerGrayArr = CollectGrayable(object(), exitGrayArr); }

void SpriteGray::SetGrayState(bool isGray) {
  // Stores the new state and compares the old one. As it starts false, a first call with false
  // leaves the renderers' own materials in place.
  if (std::exchange(mIsGray, isGray) == isGray) return;
  for (SpriteRenderer* renderer : containerGrayArr) {
    // Going back to colour assigns the shared default-shader material, not the one a renderer came
    // up with.
    if (renderer) renderer->setMaterial(materials.For(isGray));
  }
}

void SpriteGraySingle::Describe(Fields<SpriteGraySingle>& fields) {
  fields.Method("SetGrayState", &SpriteGraySingle::SetGrayState);
}

void SpriteGraySingle::SetGrayState(bool isGray) {
  if (auto* spRender = object().Get<SpriteRenderer>()) spRender->setMaterial(materials.For(isGray));
}
