#pragma once

#include "engine/ui/Image.h"
#include "widgets/bars/UISlicedProgressBar.h"

/// A bar of two layers, whose shown value trails `progress`. The upper layer has the smaller of the two, so the lower
/// one shows as a band in the colour of a gain or a loss. A subclass says what a layer is.
class LerpBar : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<LerpBar>& fields);

  /// Shows the value at once, without a band.
  void ForceSetProgress(float value);
  /// Shows the settings as they stand, without waiting for a frame.
  void ApplySettings();

  float progress = 1;
  /// The share of the gap that closes in a second.
  float lerpSpeed = 2;
  /// Fills up from empty when it comes up; otherwise it starts full.
  bool startFillAnimate = false;
  engine::Color baseColor;

 protected:
  enum class Layer { Lower, Upper };

 private:
  virtual engine::Image* ImageOf(Layer layer) const = 0;
  virtual void Fill(Layer layer, float amount) = 0;
  virtual engine::Color BandColor(bool isGain) const = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void FillLayers();
  void Paint(Layer layer, engine::Color color);

  engine::Ref<engine::Image> mBgBar;
  float _progress = 0;
};

/// A trailing bar of two filled images.
class UIAmountLerpBar final : public LerpBar {
 public:
  static void Describe(engine::Fields<UIAmountLerpBar>& fields);

  engine::Color damageColor;
  engine::Color healColor;

 private:
  engine::Image* ImageOf(Layer layer) const override { return layer == Layer::Lower ? mColorBar1 : mColorBar2; }
  void Fill(Layer layer, float amount) override;
  engine::Color BandColor(bool isGain) const override { return isGain ? healColor : damageColor; }

  engine::Ref<engine::Image> mColorBar1;
  engine::Ref<engine::Image> mColorBar2;
};

/// A trailing bar of two sliced bars, which keep their rounded ends.
class UISliceLerpBar final : public LerpBar {
 public:
  static void Describe(engine::Fields<UISliceLerpBar>& fields);

  engine::Color decreaseColor;
  engine::Color increseColor;

 private:
  UISlicedProgressBar* BarOf(Layer layer) const { return layer == Layer::Lower ? mBar1 : mBar2; }
  engine::Image* ImageOf(Layer layer) const override;
  void Fill(Layer layer, float amount) override;
  engine::Color BandColor(bool isGain) const override { return isGain ? increseColor : decreaseColor; }

  engine::Ref<UISlicedProgressBar> mBar1;
  engine::Ref<UISlicedProgressBar> mBar2;
};
