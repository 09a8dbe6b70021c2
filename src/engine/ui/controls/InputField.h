#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/Selectable.h"

namespace engine {

class Image;
class Text;

enum class ContentType {
  Standard,
  /// Digits, with a minus sign in front or without.
  Integer,
  /// Shown as dots.
  Password,
};

/// One line of text to edit. A press starts the edit with all of the text selected, so that typing replaces it.
class InputField final : public Selectable, public SelectHandler, public KeyboardHandler {
 public:
  static void Describe(Fields<InputField>& fields);

  const std::string& text() const { return mText; }
  /// Keeps what the content type and the limit allow. Raises `onValueChanged` when that is a change.
  void setText(std::string_view text);

  bool isFocused() const { return mIsFocused; }
  /// Starts an edit, as a press does.
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect(const PointerEvent& event) override;
  void OnUpdateSelected(const PointerEvent& event) override;
  void OnDeselect(const PointerEvent& event) override;
  void OnText(const std::string_view& text) override;
  void OnKey(const Key& key) override;
  void OnFieldsChanged() override;

  ContentType contentType = ContentType::Standard;
  /// In characters; 0 for none.
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  /// After Enter, a press elsewhere, or Escape, which first brings back the text from before the edit.
  Event<std::string> onEndEdit;

 private:
  void OnEnable() override;
  void OnDisable() override;
  SceneObject* squashed() const override { return nullptr; }

  bool Allows(const std::u32string& characters, std::size_t index, char32_t character) const;
  void Replace(std::size_t from, std::size_t to, std::string_view typed);
  void MoveCaret(std::size_t index);
  std::size_t length() const;
  std::size_t IndexAt(Vec2 screen) const;
  void ShowText();
  void ShowCaret();
  void Blink();

  std::string mText;
  Ref<Text> label;
  Ref<SceneObject> placeholder;

  Ref<Image> caret;
  std::string textBeforeEdit;
  std::size_t caretIndex = 0;
  double caretMovedAt = 0;
  bool isAllSelected = false;
  bool mIsFocused = false;
  bool isFocusNew = false;
};

}  // namespace engine
