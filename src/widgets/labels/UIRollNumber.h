#pragma once

#include <string>
#include <string_view>

#include "foundation/text/StringTool.h"
#include "widgets/labels/RollingValue.h"

namespace engine {
class Text;
}

/// A label whose number rolls to each new value.
class UIRollNumber final : public RollingValue {
 public:
  using VALUE_TYPE = DaxUtils::StringTool::VALUE_TYPE;
  static constexpr std::string_view REPLACE_STRING = "{{0}}";

  static void Describe(engine::Fields<UIRollNumber>& fields);

  /// Shows the number at once. The end event follows, as after a roll.
  void ForceSetValue(float number);
  /// Writes the label again, as after a change of format.
  void UpdateText();

  /// As StringTool writes it, but KMBT_FIXED2 has one decimal, and a whole number of eight digits an exponent.
  static std::string Format(float number, VALUE_TYPE type);
  static std::string ParseTimer(float timer, bool isFullTimer);

  /// The text on the same object, when not set.
  engine::Ref<engine::Text> textLabel;
  /// Puts "+" before the whole text, for a value of 0 or more.
  bool showPlusSymbol = false;
  /// Each "{{0}}" stands for the number; a template with none is ignored.
  std::string formatTemplate{REPLACE_STRING};
  VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

 private:
  void Show() override { UpdateText(); }
};

/// Rolls the slider on its object; as a Text it shows nothing, and only its event tells of the roll.
class UIRollCustom final : public RollingValue {
 public:
  enum class ComponentType { Text, Slider };

  static void Describe(engine::Fields<UIRollCustom>& fields);

  ComponentType compType = ComponentType::Text;

 private:
  void Show() override;
};
