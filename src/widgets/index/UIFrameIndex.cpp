/*
 * Shows a sprite by index on an image that is looked up at need, so setIndex also works before
 * OnCreate has run.
 */
#include "widgets/index/UIFrameIndex.h"

#include "engine/ui/Image.h"

using namespace engine;

void UIFrameIndex::Describe(Fields<UIFrameIndex>& fields) {
  fields.StartOrder(-1)
      .Add("sprites", &UIFrameIndex::sprites)
      .Add("lockedSize", &UIFrameIndex::lockedSize)
      .Add("targetImage", &UIFrameIndex::targetImage)
      .Add("index", &UIFrameIndex::_index)
      .Method("setIndex", &UIFrameIndex::setIndex);
}

void UIFrameIndex::setIndex(int value) {
  _index = ClampIndex(value, sprites.size());
  UpdateFromIndex(_index);
}

void UIFrameIndex::UpdateFromIndex(int value) {
  Image* image = GetImage();
  // UpdateFromIndex is public and does not clamp, so it checks the range itself. The index from
  // setIndex stays stored even if nothing is shown.
  if (!image || value < 0 || value >= std::ssize(sprites) || !sprites[value]) return;
  image->setSprite(sprites[value]);
  if (!lockedSize) image->SetNativeSize();
}

Image* UIFrameIndex::GetImage() {
  if (!targetImage) targetImage = object().Get<Image>();
  return targetImage;
}
