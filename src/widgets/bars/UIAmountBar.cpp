#include "widgets/bars/UIAmountBar.h"

using namespace engine;

void UIAmountBar::Describe(Fields<UIAmountBar>& fields) {
  fields.Add("amountSwitchChild", &UIAmountBar::amountSwitchChild, "shows the slots")
      .Add("indexSwitchChild", &UIAmountBar::indexSwitchChild, "shows the filled ones")
      .Add("minWidth", &UIAmountBar::minWidth)
      .Add("offsetWidth", &UIAmountBar::offsetWidth)
      .Add("maxCountLimit", &UIAmountBar::maxCountLimit)
      .Add("maxCount", &UIAmountBar::_maxCount)
      .Add("curCount", &UIAmountBar::_curCount)
      .Method("setMaxCount", &UIAmountBar::setMaxCount)
      .Method("setCurCount", &UIAmountBar::setCurCount);
}

void UIAmountBar::setMaxCount(int count) {
  count = std::max(0, std::min(count, maxCountLimit));
  if (std::exchange(_maxCount, count) != count) UpdateMaxCountChange(count);
}

void UIAmountBar::setCurCount(int count) {
  count = std::max(0, std::min(count, _maxCount));
  if (std::exchange(_curCount, count) != count) UpdateCurCountChange(count);
}

void UIAmountBar::UpdateMaxCountChange(int count) {
  if (amountSwitchChild) amountSwitchChild->setIndex(count);
  transform().setSize({minWidth + offsetWidth * static_cast<float>(count), transform().size().y});
}

void UIAmountBar::UpdateCurCountChange(int count) {
  if (indexSwitchChild) indexSwitchChild->setIndex(count);
}

Vec3 UIAmountBar::GetChildPosition(int index) const {
  return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : Vec3{0};
}
