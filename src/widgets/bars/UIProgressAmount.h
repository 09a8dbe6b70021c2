#pragma once

#include "engine/ui/Image.h"

/// A health bar: a change shows as a coloured trail, and the background pulses while the value is low.
class UIProgressAmount final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIProgressAmount>& fields);

  void UpdateBarState();
  void CheckLessHpFade();

  float progress = 1;
  /// At this value and below, the background pulses.
  float dangerRange = 0.2f;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Image> imageBottom;
  engine::Ref<engine::Image> imageTop;
  engine::Color colorBg;
  engine::Color colorHeal;
  engine::Color colorDanger;
  engine::Color colorReduce;
  engine::Color colorIncrease;
  float _progress = 0;
  float _dangerFadeTime = 0;
};
