/*
 * Passes the chosen sprite to the object's SpriteRenderer, or does nothing without one.
 */
#include "widgets/sprites/BhvAtlasFrame.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;

void BhvAtlasFrame::Show(const Sprite* sprite) {
  if (auto* renderer = object().Get<SpriteRenderer>()) renderer->setSprite(sprite);
}
