#pragma once

#include "widgets/waves/SineBase.h"

/// Swings between two colours, starting half-way. A subclass says what is painted.
class SineColor : public SineBase {
 public:
  static void Describe(engine::Fields<SineColor>& fields);

  engine::Color targetColor{1, 0, 0, 1};
  engine::Color currentColor;

 protected:
  void AfterInit() override;

 private:
  virtual void Paint(engine::Color color) = 0;

  void OnCreate() override { AfterInit(); }
  void UpdateFromPhase(float output) override;
};

/// Pulses its renderer's own material between the colour it came up with and `targetColor`.
class MaterialSineColor final : public SineColor {
 private:
  void AfterInit() override;
  void Paint(engine::Color color) override;
};

/// Pulses the graphic on its object between `currentColor` and `targetColor`.
class UISineColor final : public SineColor {
 private:
  void Paint(engine::Color color) override;
};
