#include "widgets/bars/UIProgressAmount.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kSnapGap = 0.01f;

// Per second.
constexpr float kTrailRate = 2;
constexpr float kPulses = 2;
constexpr float kCalmingRate = 10;

}  // namespace

void UIProgressAmount::Describe(Fields<UIProgressAmount>& fields) {
  fields.Add("imageBg", &UIProgressAmount::imageBg)
      .Add("imageBottom", &UIProgressAmount::imageBottom, "the trail")
      .Add("imageTop", &UIProgressAmount::imageTop)
      .Add("colorBg", &UIProgressAmount::colorBg)
      .Add("colorHeal", &UIProgressAmount::colorHeal)
      .Add("colorDanger", &UIProgressAmount::colorDanger)
      .Add("colorReduce", &UIProgressAmount::colorReduce)
      .Add("colorIncrease", &UIProgressAmount::colorIncrease)
      .Add("dangerRange", &UIProgressAmount::dangerRange)
      .Add("progress", &UIProgressAmount::progress);
}

void UIProgressAmount::OnStart() {
  if (imageTop) imageTop->setColor(colorHeal);
  _progress = progress;
  UpdateBarState();
}

void UIProgressAmount::OnUpdate() {
  const bool isFar = std::abs(progress - _progress) >= kSnapGap;
  _progress = isFar ? Lerp(_progress, progress, Clamp01(kTrailRate * Time().delta())) : progress;
  UpdateBarState();
  CheckLessHpFade();
}

void UIProgressAmount::UpdateBarState() {
  if (imageTop) imageTop->setFillAmount(std::min(progress, _progress));
  if (!imageBottom) return;
  imageBottom->setFillAmount(std::max(progress, _progress));
  imageBottom->setColor(progress >= _progress ? colorIncrease : colorReduce);
}

void UIProgressAmount::CheckLessHpFade() {
  if (!imageBg) return;
  if (progress > dangerRange) return imageBg->setColor(Lerp(imageBg->color(), colorBg, kCalmingRate * Time().delta()));
  _dangerFadeTime = glm::fract(_dangerFadeTime + kPulses * Time().delta());
  imageBg->setColor(Lerp(colorBg, colorDanger, 2 * std::min(_dangerFadeTime, 1 - _dangerFadeTime)));
}
