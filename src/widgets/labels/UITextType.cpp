#include "widgets/labels/UITextType.h"

#include <cmath>
#include <optional>

#include "engine/text/Utf8.h"
#include "foundation/text/StringExtentions.h"

using namespace engine;

namespace {

using Characters = std::u32string_view;

constexpr Characters kSpeedTag = U"[speed=";
constexpr float kFallbackSpeed = 0.05f;
constexpr Characters kSizeTag = U"<size=";
constexpr std::size_t kColorTagLength = 17;  // <color=#rrggbbaa>
constexpr std::size_t kCodeLength = 8;       // [rrggbb]

std::optional<float> NumberIn(Characters text) {
  return DaxUtils::StringExtentions::ParseNumber<float>(EncodeUtf8(text));
}

/// Takes a speed tag off the front of the text, and gives its speed. One that is not closed runs to the end.
std::optional<float> TakeSpeedTag(Characters& text) {
  if (!text.starts_with(kSpeedTag)) return std::nullopt;
  const Characters tag = text.substr(0, text.find(U']'));
  text.remove_prefix(std::min(tag.size() + 1, text.size()));
  const std::optional<float> speed = NumberIn(tag.substr(kSpeedTag.size()));
  // An endless wait would never finish the text, nor tell anyone who waits for it.
  return speed && std::isfinite(*speed) ? *speed : kFallbackSpeed;
}

/// The length of the tag or bracket code that the text starts with; 0 when it starts with something to type. A tag
/// leaves in `closer` what would now close the text: only the last one opened is tracked.
std::size_t ReadMarkup(Characters text, Characters& closer) {
  const auto spans = [text](std::size_t length, char32_t last) {
    return text.size() >= length && text[length - 1] == last;
  };
  const auto take = [&closer](std::size_t length, Characters closedBy) {
    closer = closedBy;
    return length;
  };
  if (text.starts_with(U'[') && spans(kCodeLength, U']')) return kCodeLength;
  if (text.starts_with(U"<b>")) return take(3, U"</b>");
  if (text.starts_with(U"<i>")) return take(3, U"</i>");
  if (text.starts_with(U"<color=#") && spans(kColorTagLength, U'>')) return take(kColorTagLength, U"</color>");
  if (text.starts_with(kSizeTag)) {
    const std::size_t end = text.find(U'>');
    if (end != text.npos && NumberIn(text.substr(0, end).substr(kSizeTag.size()))) return take(end + 1, U"</size>");
  }
  for (const Characters closing : {U"</b>", U"</i>", U"</size>", U"</color>"}) {
    if (text.starts_with(closing)) return take(closing.size(), U"");
  }
  return 0;
}

}  // namespace

void UITextType::Describe(Fields<UITextType>& fields) {
  fields.Add("activeAtStart", &UITextType::activeAtStart)
      .Add("delay", &UITextType::delay)
      .Add("defaultSpeed", &UITextType::_defaultSpeed, "seconds for each character")
      .Add("OnTyping", &UITextType::OnTyping)
      .Add("OnTypeComplete", &UITextType::OnTypeComplete)
      .Method("SkipTypeText", &UITextType::SkipTypeText);
}

std::string UITextType::ReplaceSpeed(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string kept;
  for (Characters rest = characters; !rest.empty();) {
    if (TakeSpeedTag(rest)) continue;
    kept += rest.front();
    rest.remove_prefix(1);
  }
  return EncodeUtf8(kept);
}

void UITextType::Init() {
  if (!label) label = object().Get<Text>();
}

void UITextType::OnCreate() {
  Init();
  if (activeAtStart && label) StartRoutine(TypeAfterDelay(label->text()));
}

void UITextType::SetText(std::string_view text, float speed) {
  Init();
  if (speed > 0) _defaultSpeed = speed;
  _finalText = ReplaceSpeed(text);
  StopAllRoutines();  // also the wait for the label's own text, which would replace this one
  // A listener may have set another text by the time this one first waits; that typing is the one to skip.
  const RoutineHandle typing = StartRoutine(Type(std::string(text)));
  if (typing.isRunning()) _typeTextCoroutine = typing;
}

void UITextType::SkipTypeText() {
  StopAllRoutines();
  Show(_finalText);
  _onCompleteCallback();
}

Routine UITextType::TypeAfterDelay(std::string text) {
  _finalText = ReplaceSpeed(text);
  Show("");
  co_await Seconds(delay);
  SetText(text);
}

Routine UITextType::Type(std::string text) {
  const std::u32string characters = DecodeUtf8(text);
  std::string currentText;
  Characters closer;
  float speed = _defaultSpeed;
  Show("");
  for (Characters rest = characters; !rest.empty();) {
    if (const std::optional<float> newSpeed = TakeSpeedTag(rest)) {
      speed = *newSpeed;
      continue;
    }
    const std::size_t markupLength = ReadMarkup(rest, closer);
    const Characters piece = rest.substr(0, std::max<std::size_t>(markupLength, 1));
    rest.remove_prefix(piece.size());
    currentText += EncodeUtf8(piece);
    Show(currentText + EncodeUtf8(closer));
    if (markupLength > 0) continue;
    OnTyping.Invoke();
    co_await Seconds(speed);
  }
  _typeTextCoroutine = {};
  OnTypeComplete.Invoke();
  _onCompleteCallback();
}

void UITextType::Show(std::string_view text) {
  if (label) label->setText(text);
}

namespace UITextTypeUtility {

void TypeText(Text& label, std::string_view text, float speed, UITextType::OnComplete onComplete) {
  const std::string wanted{text};  // it may be the label's own, which a new typewriter empties
  auto& typewriter = label.object().GetOrAdd<UITextType>();
  typewriter.SetOnComplete(std::move(onComplete));  // first, as an empty text is complete at once
  typewriter.SetText(wanted, speed);
}

bool IsSkipable(Text& label) { return label.object().GetOrAdd<UITextType>().IsSkipable(); }

void SkipTypeText(Text& label) { label.object().GetOrAdd<UITextType>().SkipTypeText(); }

}  // namespace UITextTypeUtility
