/*
 * Draws one textured quad centred on the object, and describes its fields on top of those of
 * Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Inherit<Renderer>()
      .Add("texture", &MeshRenderer::texture)
      .Add("size", &MeshRenderer::size)
      .Add("tiling", &MeshRenderer::tiling);
}

void MeshRenderer::Draw(DrawList& list) {
  const Material* material = currentMaterial();
  const Texture* shown = material && material->mainTexture ? material->mainTexture : texture;
  // v starts at 1 on the bottom edge and falls upwards: a vertical tiling of 2 runs from 1 to -1.
  list.AddQuad({-size / 2.0f, size / 2.0f}, {{0, 1}, {tiling.x, 1 - tiling.y}}, transform().localToWorld(),
               PaintWith(shown, kWhite));
}

}  // namespace engine
