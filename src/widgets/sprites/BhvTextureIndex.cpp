/*
 * Keeps a clamped index into a list of textures and writes the chosen one to the renderer's shared
 * material.
 */
#include "widgets/sprites/BhvTextureIndex.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

void BhvTextureIndex::Describe(Fields<BhvTextureIndex>& fields) {
  fields.Add("textures", &BhvTextureIndex::textures)
      .Add("index", &BhvTextureIndex::_index)
      .Method("setIndex", &BhvTextureIndex::setIndex)
      .Method("ChangeTexture", &BhvTextureIndex::ChangeTexture);
}

void BhvTextureIndex::setIndex(int value) {
  _index = ClampIndex(value, textures.size());
  ChangeTexture();
}

void BhvTextureIndex::ChangeTexture() {
  auto* renderer = object().Get<Renderer>();
  // Clamped again, because the index field and the public list can both change without setIndex.
  // The empty list is tested first, as it has no entry to read.
  const Texture* texture = textures.empty() ? nullptr : textures[ClampIndex(_index, textures.size())];
  if (renderer && texture) renderer->sharedMaterial().mainTexture = texture;
}
