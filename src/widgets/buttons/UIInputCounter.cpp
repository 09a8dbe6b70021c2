#include "widgets/buttons/UIInputCounter.h"

#include "foundation/text/StringExtentions.h"

using namespace engine;

void UIInputCounter::Describe(Fields<UIInputCounter>& fields) {
  fields.Add("counter", &UIInputCounter::_counter)
      .Add("min", &UIInputCounter::min)
      .Add("max", &UIInputCounter::max)
      .Add("numberField", &UIInputCounter::numberField)
      .Add("buttonLeft", &UIInputCounter::buttonLeft)
      .Add("buttonRight", &UIInputCounter::buttonRight)
      .Add("onCounterChange", &UIInputCounter::onCounterChange)
      .Method("setCounter", &UIInputCounter::setCounter)
      .Method("AddCount", &UIInputCounter::AddCount)
      .Method("SubCount", &UIInputCounter::SubCount);
}

void UIInputCounter::OnCreate() {
  if (buttonLeft) buttonLeft->onClick.Add({this, &UIInputCounter::SubCount});
  if (buttonRight) buttonRight->onClick.Add({this, &UIInputCounter::AddCount});
  if (numberField) numberField->onEndEdit.Add({this, &UIInputCounter::OnEditCounter});
  UpdateCounter();
}

void UIInputCounter::setCounter(int value) {
  if (std::exchange(_counter, value) == value) return;
  UpdateCounter();
  onCounterChange.Invoke(value);
}

void UIInputCounter::OnEditCounter(const std::string& text) {
  SetWithinLimits(DaxUtils::StringExtentions::ParseNumber<int>(text).value_or(0));
}

void UIInputCounter::UpdateCounter() {
  if (numberField) numberField->setText(std::to_string(_counter));
}

void UIInputCounter::SetWithinLimits(std::int64_t value) {
  setCounter(value < min ? min : value > max ? max : static_cast<int>(value));
}
