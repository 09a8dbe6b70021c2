/*
 * Shows a value as two stacked bars, with a coloured band for a change in progress. `progress` is
 * the goal and `_progress` trails it; each update closes part of the gap, then paints and fills
 * both layers. The derived bars supply the images and the way a layer is filled.
 */
#include "widgets/bars/LerpBar.h"

using namespace engine;

void LerpBar::Describe(Fields<LerpBar>& fields) {
  fields.Add("mBgBar", &LerpBar::mBgBar)
      .Add("baseColor", &LerpBar::baseColor)
      .Add("startFillAnimate", &LerpBar::startFillAnimate)
      .Add("progress", &LerpBar::progress)
      .Add("lerpSpeed", &LerpBar::lerpSpeed)
      .Method("ForceSetProgress", &LerpBar::ForceSetProgress)
      .Method("ApplySettings", &LerpBar::ApplySettings);
}

void LerpBar::ForceSetProgress(float value) {
  // With both values equal the layers end at the same place, so no band shows.
  progress = _progress = value;
  FillLayers();
}

void LerpBar::ApplySettings() {
  Paint(Layer::Upper, baseColor);
  ForceSetProgress(progress);
}

void LerpBar::OnCreate() {
  if (!startFillAnimate) ForceSetProgress(1);
}

void LerpBar::OnUpdate() {
  // The clamp keeps a long frame from overshooting: at speed 5, a frame of 0.3 seconds would give
  // 1.5, and lands on the goal instead.
  _progress = Lerp(_progress, progress, Clamp01(lerpSpeed * Time().delta()));
  Paint(Layer::Lower, BandColor(progress > _progress));
  Paint(Layer::Upper, baseColor);
  FillLayers();
}

void LerpBar::FillLayers() {
  // The lower layer reaches the larger value and the upper the smaller. Falling from 0.7 to 0.4,
  // they first stand near 0.7 and at 0.4, and the part between is the band.
  Fill(Layer::Lower, std::max(progress, _progress));
  Fill(Layer::Upper, std::min(progress, _progress));
}

void LerpBar::Paint(Layer layer, Color color) {
  // A layer without an image is skipped.
  if (Image* image = ImageOf(layer)) image->setColor(color);
}

void UIAmountLerpBar::Describe(Fields<UIAmountLerpBar>& fields) {
  fields.Inherit<LerpBar>()
      .Add("mColorBar1", &UIAmountLerpBar::mColorBar1, "the lower layer")
      .Add("mColorBar2", &UIAmountLerpBar::mColorBar2)
      .Add("damageColor", &UIAmountLerpBar::damageColor)
      .Add("healColor", &UIAmountLerpBar::healColor);
}

void UIAmountLerpBar::Fill(Layer layer, float amount) {
  if (Image* image = ImageOf(layer)) image->setFillAmount(amount);
}

void UISliceLerpBar::Describe(Fields<UISliceLerpBar>& fields) {
  fields.Inherit<LerpBar>()
      .Add("mBar1", &UISliceLerpBar::mBar1, "the lower layer")
      .Add("mBar2", &UISliceLerpBar::mBar2)
      .Add("decreaseColor", &UISliceLerpBar::decreaseColor)
      .Add("increseColor", &UISliceLerpBar::increseColor);
}

Image* UISliceLerpBar::ImageOf(Layer layer) const {
  // The image is looked up on the bar's own object at each call; null when the layer has no bar.
  return BarOf(layer) ? BarOf(layer)->object().Get<Image>() : nullptr;
}

void UISliceLerpBar::Fill(Layer layer, float amount) {
  if (UISlicedProgressBar* bar = BarOf(layer)) bar->setProgress(amount);
}
