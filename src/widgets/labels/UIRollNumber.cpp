/*
 * Turns rolling values into something visible: label text or a slider position. RollingValue calls
 * Show after each step; the label version formats the value, puts it into the template, adds any
 * plus sign and sets the text.
 */
#include "widgets/labels/UIRollNumber.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

namespace StringTool = DaxUtils::StringTool;

namespace {

/// Rounded with halves to even, in the seven digits that a float is good for. Adding zero turns -0 into 0.
std::string General(float number) { return fmt::format("{:.7G}", std::nearbyint(number) + 0.0f); }

}  // namespace

void UIRollNumber::Describe(Fields<UIRollNumber>& fields) {
  fields.Inherit<RollingValue>()
      .Add("textLabel", &UIRollNumber::textLabel)
      .Add("showPlusSymbol", &UIRollNumber::showPlusSymbol)
      .Add("formatTemplate", &UIRollNumber::formatTemplate)
      .Add("valueType", &UIRollNumber::valueType)
      .Method("ForceSetValue", &UIRollNumber::ForceSetValue)
      .Method("UpdateText", &UIRollNumber::UpdateText);
}

// Stop cancels any wait and shows the number; Scroll then begins a roll with no gap left, which
// the next update ends, raising the end event. A `runWaitTimer` above 0 delays that event.
void UIRollNumber::ForceSetValue(float number) {
  mTargetValue = number;
  Stop();
  Scroll();
}

void UIRollNumber::UpdateText() {
  if (!textLabel) textLabel = object().Get<Text>();
  // With CUSTOMER the label is left alone, while the value still rolls and its event is raised.
  if (!textLabel || valueType == VALUE_TYPE::CUSTOMER) return;
  std::string text = Format(value, valueType);
  if (formatTemplate.find(REPLACE_STRING) != std::string::npos) text = ReplaceAll(formatTemplate, REPLACE_STRING, text);
  // The sign goes before the filled template: 5 in "{{0}} pts" reads "+5 pts".
  textLabel->setText(showPlusSymbol && value >= 0 ? "+" + text : text);
}

std::string UIRollNumber::Format(float number, VALUE_TYPE type) {
  switch (type) {
    case VALUE_TYPE::INTEGER: return General(number);
    // Scaled before rounding, so 0.256 reads 26%.
    case VALUE_TYPE::PERCENTAGE: return General(number * 100) + "%";
    case VALUE_TYPE::KMBT_FIXED2: return StringTool::Abbreviated(number, 1);
    default: return StringTool::Format(number, type);
  }
}

std::string UIRollNumber::ParseTimer(float timer, bool isFullTimer) {
  return StringTool::ParseTimer(timer, isFullTimer);
}

void UIRollCustom::Describe(Fields<UIRollCustom>& fields) {
  fields.Inherit<RollingValue>().Add("compType", &UIRollCustom::compType);
}

// A missing slider is passed over; the roll goes on without it.
void UIRollCustom::Show() {
  Slider* slider = compType == ComponentType::Slider ? object().Get<Slider>() : nullptr;
  if (slider) slider->setValue(value);
}
