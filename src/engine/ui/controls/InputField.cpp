/*
 * Edits one line of text. Keys and typed text change mText through Replace, which filters the
 * input, refreshes the label, moves the caret and only then raises onValueChanged. OnSelect starts
 * an edit and keeps the old text; OnDeselect ends it and raises onEndEdit. Positions count
 * characters, not UTF-8 bytes. Either all of the text is selected or none: while isAllSelected is
 * set the caret stands at the end, and MoveCaret clears the flag.
 */
#include "engine/ui/controls/InputField.h"

#include <cmath>
#include <utility>

#include "engine/input/PointerRouter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;  // seconds
constexpr Color kSelectionColor{0.3f, 0.65f, 1, 0.35f};

bool IsControlCharacter(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
  fields.Inherit<Selectable>()
      .Add("text", &InputField::mText)
      .Add("label", &InputField::label, "shows the text, shrunk to fit")
      .Add("placeholder", &InputField::placeholder, "shown while there is no text")
      .Add("contentType", &InputField::contentType)
      .Add("characterLimit", &InputField::characterLimit)
      .Add("onValueChanged", &InputField::onValueChanged)
      .Add("onEndEdit", &InputField::onEndEdit);
}

void InputField::setText(std::string_view text) { Replace(0, length(), text); }

void InputField::Focus() { Single<PointerRouter>().Select(&object()); }

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!mIsFocused) OnSelect(event);
  // The press that starts the edit must not place the caret, as MoveCaret would drop the
  // selection. isFocusNew holds until the next OnUpdateSelected.
  if (mIsFocused && !isFocusNew) MoveCaret(IndexAt(event.position));
}

void InputField::OnSelect(const PointerEvent&) {
  if (!AcceptsInput()) return;
  mIsFocused = isFocusNew = true;
  textBeforeEdit = mText;
  MoveCaret(length());
  // Set after MoveCaret, which clears the flag; ShowCaret then draws the selection in place of the
  // caret.
  isAllSelected = !mText.empty();
  ShowCaret();
}

void InputField::OnUpdateSelected(const PointerEvent&) {
  isFocusNew = false;
  Blink();
}

void InputField::OnDeselect(const PointerEvent&) {
  if (!std::exchange(mIsFocused, false)) return;
  ShowCaret();
  onEndEdit.Invoke(mText);
}

void InputField::OnText(const std::string_view& text) {
  if (mIsFocused && AcceptsInput()) Replace(isAllSelected ? 0 : caretIndex, caretIndex, text);
}

void InputField::OnKey(const Key& key) {
  if (!mIsFocused || !AcceptsInput()) return;
  // With all selected the caret is at the end, so Backspace removes 0 to caretIndex, the whole
  // text, and Left goes to the start.
  const std::size_t before = isAllSelected || caretIndex == 0 ? 0 : caretIndex - 1;
  const std::size_t after = std::min(caretIndex + 1, length());
  switch (key) {
    case Key::Backspace: return Replace(before, caretIndex, {});
    case Key::Delete: return Replace(isAllSelected ? 0 : caretIndex, after, {});
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(length());
    // The old text comes back before the focus goes, so that onEndEdit reports it.
    case Key::Escape: setText(textBeforeEdit); [[fallthrough]];
    case Key::Enter: return Single<PointerRouter>().Select(nullptr);
  }
}

void InputField::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  ShowText();
  MoveCaret(length());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  mIsFocused = false;
  ShowCaret();
}

bool InputField::Allows(const std::u32string& characters, std::size_t index, char32_t character) const {
  if (IsControlCharacter(character) || (characterLimit > 0 && std::ssize(characters) >= characterLimit)) return false;
  if (contentType != ContentType::Integer) return true;
  // Nothing goes in front of a minus: at index 0 of "-5" a digit and a second minus are both
  // refused.
  if (index == 0 && characters.starts_with(U'-')) return false;
  return (character >= U'0' && character <= U'9') || (character == U'-' && index == 0);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
  std::u32string characters = DecodeUtf8(mText).erase(from, to - from);
  // Each accepted character moves `from` on, so the caret ends behind the last one. With a limit
  // of 5, typing "wxyz" over positions 1 to 3 of "abcd" starts from "ad", refuses z and gives
  // "awxyd" with the caret at 4.
  for (const char32_t character : DecodeUtf8(typed)) {
    if (Allows(characters, from, character)) characters.insert(from++, 1, character);
  }
  const std::string before = std::exchange(mText, EncodeUtf8(characters));
  ShowText();
  MoveCaret(from);
  if (mText != before) onValueChanged.Invoke(mText);
}

void InputField::MoveCaret(std::size_t index) {
  caretIndex = index;
  caretMovedAt = Time().realNow();
  isAllSelected = false;
  ShowCaret();
}

std::size_t InputField::length() const { return DecodeUtf8(mText).size(); }

std::size_t InputField::IndexAt(Vec2 screen) const {
  if (!label) return length();
  const float x = ScreenToLocalPoint(label->object(), screen).x;
  // A press goes to the nearer side of a character: with advances of 10 from 0, x = 14 passes one
  // middle and gives index 1, x = 16 gives 2.
  const auto isToTheLeft = [x](const PlacedCharacter& placed) { return placed.origin.x + placed.advance / 2 < x; };
  return std::min<std::size_t>(std::ranges::count_if(label->LayOut().characters, isToTheLeft), length());
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(mText.empty());
  if (!label) return;
  label->setRich(false);
  label->setFit(true);
  // One dot per character keeps caret positions in the label equal to those in mText.
  label->setText(contentType == ContentType::Password ? EncodeUtf8(std::u32string(length(), kPasswordDot)) : mText);
}

void InputField::ShowCaret() {
  if (caret) caret->setEnabled(mIsFocused);
  if (!mIsFocused || !label) return;
  if (!caret) {
    caret = SceneObject::Create("caret", &label->object()).Add<Image>();
    caret->raycastTarget = false;
  }
  const Rect end = label->CaretAt(caretIndex);
  const Rect area{isAllSelected ? label->CaretAt(0).min : end.min, end.max};
  caret->transform().setSize(area.size() + Vec2{kCaretWidth, 0});
  caret->transform().setLocalPosition({area.center(), 0});
  caret->setColor(isAllSelected ? kSelectionColor : label->color());
  Blink();
}

void InputField::Blink() {
  if (!caret || isAllSelected) return;
  // Time counts from the last move, so a moved caret shows for half a second before it first
  // hides.
  caret->setAlpha(std::fmod(Time().realNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0);
}

}  // namespace engine
