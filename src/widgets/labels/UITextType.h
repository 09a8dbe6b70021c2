#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"

/// Types a text into the label on its object, a character at a time. Rich-text tags take no time and are never seen
/// half-written, and "[speed=0.2]" in the text sets the seconds for each character from there on.
class UITextType final : public engine::Behaviour {
 public:
  using OnComplete = engine::Callback<>;

  static void Describe(engine::Fields<UITextType>& fields);

  /// The text without its speed tags.
  static std::string ReplaceSpeed(std::string_view text);

  void Init();
  /// Starts over with this text. A speed above 0 also holds for later texts.
  void SetText(std::string_view text, float speed = -1);
  /// Shows all of the text at once. The callback is called, but `OnTypeComplete` is not raised.
  void SkipTypeText();
  bool IsSkipable() const { return _typeTextCoroutine.isRunning(); }
  /// Called whenever a text is complete, be it typed or skipped.
  void SetOnComplete(OnComplete callback) { _onCompleteCallback = std::move(callback); }

  /// Types the label's own text, `delay` seconds after it comes up.
  bool activeAtStart = true;
  float delay = 0.1f;
  /// After each character.
  engine::Event<> OnTyping;
  engine::Event<> OnTypeComplete;

 private:
  void OnCreate() override;
  engine::Routine TypeAfterDelay(std::string text);
  engine::Routine Type(std::string text);
  void Show(std::string_view text);

  engine::Ref<engine::Text> label;
  float _defaultSpeed = 0.05f;
  std::string _finalText;
  engine::RoutineHandle _typeTextCoroutine;
  OnComplete _onCompleteCallback;
};

/// The typewriter, for code that holds only a label. The label is given one when it has none.
namespace UITextTypeUtility {

void TypeText(engine::Text& label, std::string_view text, float speed = -1, UITextType::OnComplete onComplete = {});
bool IsSkipable(engine::Text& label);
void SkipTypeText(engine::Text& label);

}  // namespace UITextTypeUtility
