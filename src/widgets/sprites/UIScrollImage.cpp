/*
 * Gives the Image a new material on creation, shifts its texture offset each frame, and takes the
 * material off again on destruction.
 */
#include "widgets/sprites/UIScrollImage.h"

using namespace engine;

void UIScrollImage::Describe(Fields<UIScrollImage>& fields) {
  fields.Add("velocity", &UIScrollImage::velocity).Add("offset", &UIScrollImage::offset);
}

void UIScrollImage::OnCreate() {
  image = object().Get<Image>();
  if (image) image->setMaterial(Material::Create("UI/ScrollMask"));
}

void UIScrollImage::OnUpdate() {
  // Subtracted, because a larger texture offset moves the picture backwards; this way it travels
  // along the velocity.
  offset -= velocity * Time().delta();
  if (image && image->material()) image->material()->SetTextureOffset("_MainTex", offset);
}

void UIScrollImage::OnDestroy() {
  if (image) image->setMaterial(nullptr);
}
