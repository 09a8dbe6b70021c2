#include "widgets/bars/UIAnimateBar.h"

using namespace engine;

void UIAnimateBar::Describe(Fields<UIAnimateBar>& fields) {
  fields.Add("m_barUI", &UIAnimateBar::m_barUI)
      .Add("m_speed", &UIAnimateBar::m_speed)
      .Add("m_fillAmount", &UIAnimateBar::m_fillAmount)
      .Method("setFillAmount", &UIAnimateBar::setFillAmount);
}

void UIAnimateBar::Init() {
  if (std::exchange(m_isInit, true)) return;
  if (!m_barUI) m_barUI = object().Get<RawImage>();
  if (m_barUI) m_initUvRectWidth = m_barUI->uvRect().width();
  setFillAmount(m_fillAmount);
}

void UIAnimateBar::setFillAmount(float amount) {
  Init();
  m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
  if (!m_barUI) return;
  const Vec3 scale = m_barUI->transform().localScale();
  m_barUI->transform().setLocalScale({m_fillAmount, scale.y, scale.z});
  Rect shown = m_barUI->uvRect();
  shown.max.x = shown.min.x + m_initUvRectWidth * m_fillAmount;
  m_barUI->setUvRect(shown);
}

void UIAnimateBar::OnUpdate() {
  if (!m_barUI) return;
  Rect shown = m_barUI->uvRect();
  shown.min.x -= m_speed;
  shown.max.x = shown.min.x + m_initUvRectWidth * m_fillAmount;
  m_barUI->setUvRect(shown);
}
