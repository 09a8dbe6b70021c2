#pragma once

#include "engine/ui/RawImage.h"

/// A bar whose texture flows along it, and is cut, not squeezed, as the bar shrinks.
class UIAnimateBar final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIAnimateBar>& fields);

  /// Notes how much of the texture a full bar shows; only the first time.
  void Init();
  float FillAmount() const { return m_fillAmount; }
  void setFillAmount(float amount);

  engine::Ref<engine::RawImage> m_barUI;
  /// Shares of the texture a frame, however long that is.
  float m_speed = 0.01f;

 private:
  void OnCreate() override { Init(); }
  void OnUpdate() override;

  float m_fillAmount = 1;
  float m_initUvRectWidth = 1;
  bool m_isInit = false;
};
