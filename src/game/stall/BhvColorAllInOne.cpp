/*
 * Remembers the image's colour on start, and switches the colour whenever more than `interval`
 * seconds have added up.
 */
#include "game/stall/BhvColorAllInOne.h"

#include "engine/ui/Image.h"

using namespace engine;

void BhvColorAllInOne::Describe(Fields<BhvColorAllInOne>& fields) {
  fields.Add("isEnable", &BhvColorAllInOne::isEnable)
      .Add("colorGlow", &BhvColorAllInOne::colorGlow)
      .Add("interval", &BhvColorAllInOne::interval);
}

void BhvColorAllInOne::OnStart() {
  img = object().Get<Image>();
  mColorInit = img->color();
}

void BhvColorAllInOne::OnUpdate() {
  if (!isEnable) return;
  currValue += Time().delta();
  if (currValue <= interval) return;
  currValue = 0;
  // The index starts at 0, so the first switch sets the image's own colour and the second the
  // glow.
  img->setColor(mIndex++ % 2 != 0 ? colorGlow : mColorInit);
}

void BhvColorAllInOne::Reset() {
  if (img) img->setColor(mColorInit);
}
