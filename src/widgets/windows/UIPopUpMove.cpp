/*
 * Exposes the settings and operations of the pop-up markers by name. The operations have empty
 * bodies, so binding or calling them changes nothing, and the slide's settings are only held here.
 */
#include "widgets/windows/UIPopUpMove.h"

using namespace engine;

void UIPopUpAmnBase::Describe(Fields<UIPopUpAmnBase>& fields) {
  fields.Method("OpenAfter", &UIPopUpAmnBase::OpenAfter).Method("CloseAfter", &UIPopUpAmnBase::CloseAfter);
}

void UIPopUpMove::Describe(Fields<UIPopUpMove>& fields) {
  fields.Inherit<UIPopUpAmnBase>()
      .Add("fromBorder", &UIPopUpMove::fromBorder)
      .Add("mDir", &UIPopUpMove::mDir)
      .Add("posOffset", &UIPopUpMove::posOffset)
      .Add("easing", &UIPopUpMove::easing)
      .Add("lifeTime", &UIPopUpMove::lifeTime)
      .Method("Open", &UIPopUpMove::Open)
      .Method("Close", &UIPopUpMove::Close);
}
