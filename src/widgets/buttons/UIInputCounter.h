#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

/// A whole number between two limits, typed into a field or stepped with a minus and a plus button.
class UIInputCounter final : public engine::Component {
 public:
  using CounterUpdateEvent = engine::Event<int>;

  static void Describe(engine::Fields<UIInputCounter>& fields);

  int counter() const { return _counter; }
  /// Not held to the limits. Nothing happens for the value that it has.
  void setCounter(int value);
  void AddCount() { SetWithinLimits(std::int64_t{_counter} + 1); }
  void SubCount() { SetWithinLimits(std::int64_t{_counter} - 1); }
  /// A text that is no number counts as 0.
  void OnEditCounter(const std::string& text);
  /// Shows the counter in the field.
  void UpdateCounter();

  int min = 0;
  int max = 9999;
  CounterUpdateEvent onCounterChange;

 private:
  void OnCreate() override;
  void SetWithinLimits(std::int64_t value);

  int _counter = 0;
  engine::Ref<engine::InputField> numberField;
  engine::Ref<engine::Button> buttonLeft;
  engine::Ref<engine::Button> buttonRight;
};
