/*
 * Stores a clamped index and pushes the matching sprite to the renderer, which is looked up anew
 * on each call.
 */
#include "widgets/sprites/BhvSpriteIndex.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;

void BhvSpriteIndex::Describe(Fields<BhvSpriteIndex>& fields) {
  fields.Add("sprites", &BhvSpriteIndex::sprites)
      .Add("index", &BhvSpriteIndex::_index)
      .Method("setIndex", &BhvSpriteIndex::setIndex);
}

void BhvSpriteIndex::setIndex(int value) {
  _index = ClampIndex(value, sprites.size());
  UpdateFromIndex(_index);
}

void BhvSpriteIndex::UpdateFromIndex(int value) {
  auto* renderer = object().Get<SpriteRenderer>();
  if (!renderer || sprites.empty()) return;
  // The index may be out of range here: with 3 sprites, -1 or 3 clears the picture, while an empty
  // list has already left it alone.
  renderer->setSprite(value >= 0 && value < std::ssize(sprites) ? sprites[value] : nullptr);
}
