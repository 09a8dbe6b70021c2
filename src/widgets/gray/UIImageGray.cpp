/*
 * Grays images through one shader parameter. All collected images share one material per
 * component, so a single write changes them together. The subclass only replaces the way images
 * are collected.
 */
#include "widgets/gray/UIImageGray.h"

#include "engine/ui/Image.h"
#include "widgets/gray/Grayable.h"

using namespace engine;

void UIImageGraySingle::Describe(Fields<UIImageGraySingle>& fields) {
  fields.Add("shaderGray", &UIImageGraySingle::shaderGray).Method("setIsGray", &UIImageGraySingle::setIsGray);
}

void UIImageGraySingle::OnCreate() {
  mat = Material::Create(shaderGray);
  // The call is virtual: the subclass supplies its whole list here, once.
  for (Image* image : CollectImages()) image->setMaterial(mat);
  setIsGray(false);
}

void UIImageGraySingle::setIsGray(bool isGray) {
  // The material exists only after OnCreate, so earlier calls are dropped.
  if (mat) mat->SetFloat("_GrayRatio", isGray ? 1 : 0);
}

std::vector<Ref<Image>> UIImageGraySingle::CollectImages() const {
  if (Image* own = object().Get<Image>()) return {own};
  return {};
}

void UIImageGray::Describe(Fields<UIImageGray>& fields) {
  fields.Inherit<UIImageGraySingle>().Add("exitGrayArr", &UIImageGray::exitGrayArr, "images that stay in colour");
}

std::vector<Ref<Image>> UIImageGray::CollectImages() const { return CollectGrayable(object(), exitGrayArr); }
