/*
 * Puts atlas sprites on an Image, and fits its size to them only after OnCreate has set afterAwake
 * and while lockedSize is off.
 */
#include "widgets/sprites/UIAtlasFrame.h"

#include "engine/ui/Image.h"

using namespace engine;

void UIAtlasFrame::Describe(Fields<UIAtlasFrame>& fields) {
  fields.Inherit<AtlasFrame>().Add("lockedSize", &UIAtlasFrame::lockedSize);
}

std::string UIAtlasFrame::ResetImageSprite(std::string_view name) {
  // The base call is made even before OnCreate; only its result is withheld then.
  const std::string shown = AtlasFrame::ResetImageSprite(name);
  return afterAwake ? shown : "";
}

void UIAtlasFrame::Show(const Sprite* sprite) {
  Image* image = object().Get<Image>();
  if (!image) return;
  image->setSprite(sprite);
  if (afterAwake && !lockedSize) image->SetNativeSize();
}
