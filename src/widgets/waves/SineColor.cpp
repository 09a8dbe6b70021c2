/*
 * Maps a wave's output to a blend of two colours, which the subclasses paint on a material or a
 * graphic.
 */
#include "widgets/waves/SineColor.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

using namespace engine;

void SineColor::Describe(Fields<SineColor>& fields) {
  fields.Inherit<SineBase>().Add("targetColor", &SineColor::targetColor).Add("currentColor", &SineColor::currentColor);
}

void SineColor::AfterInit() {
  // Creation comes here without Init, so `mag` would still be 0 and the colour would not move.
  setMagnitude(1);
  periodOffset = -period / 2;
  initialValue = lastKnownValue = 0.5f;
}

// An output of -1 gives `currentColor`, 0 the middle and 1 `targetColor`.
void SineColor::UpdateFromPhase(float output) { Paint(Lerp(currentColor, targetColor, Clamp01((output + 1) / 2))); }

void MaterialSineColor::AfterInit() {
  SineColor::AfterInit();
  if (auto* renderer = object().Get<Renderer>()) currentColor = renderer->material().color;
}

void MaterialSineColor::Paint(Color color) {
  if (auto* renderer = object().Get<Renderer>()) renderer->material().color = color;
}

void UISineColor::Paint(Color color) {
  if (auto* graphic = object().Get<Graphic>()) graphic->setColor(color);
}
