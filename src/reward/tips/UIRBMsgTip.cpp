/*
 * Lays the message out first, then starts the rise and the fade and books the destruction, all
 * timed from the same call to Msg.
 */
#include "reward/tips/UIRBMsgTip.h"

#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Fitters.h"

using namespace engine;

namespace {

/// The rectangle of a message that is too long for one line.
constexpr Vec2 kLongTextSize{800, 43};

constexpr float kRestTime = 0.5f;
// The rise runs from 0.5 to 1.2 seconds, so the toast is at rest again when the fade starts at
// 1.5.
constexpr float kRise = 200;
constexpr float kRiseTime = 0.7f;
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeTime = 0.5f;
constexpr float kLifeTime = 1.9f;

std::size_t Utf16Length(std::u32string_view characters) {
  // Characters above U+FFFF take two UTF-16 units, so one letter and one emoji count as 3.
  return characters.size() + std::ranges::count_if(characters, [](char32_t each) { return each > 0xffff; });
}

}  // namespace

void UIRBMsgTip::Describe(Fields<UIRBMsgTip>& fields) {
  fields.Add("txtInfo", &UIRBMsgTip::txtInfo).Add("margin", &UIRBMsgTip::margin);
}

void UIRBMsgTip::Msg(std::string_view msg) {
  object().SetActive(true);
  transform().setLocalScale(1);
  transform().setLocalPosition(Vec3{0});
  LayOut(msg);

  auto& group = object().GetOrAdd<CanvasGroup>();
  group.setAlpha(1);
  tween::MoveLocalY(object(), kRise, kRiseTime).Delay(kRestTime);
  tween::Fade(group, 0, kFadeTime).Delay(kFadeDelay).Ease(Ease::Linear);
  object().Destroy(kLifeTime);
}

void UIRBMsgTip::LayOut(std::string_view msg) {
  const std::u32string characters = DecodeUtf8(msg);
  // Each unit is taken to be one font size wide: at size 40, 20 units make 800 and stay on one
  // line, while 21 wrap.
  const bool isLong = static_cast<float>(Utf16Length(characters)) * txtInfo->fontSize() > kLongTextSize.x;
  Ref(txtInfo->object().Get<ContentSizeFitter>())->setHorizontal(!isLong);
  if (isLong) txtInfo->transform().setSize(kLongTextSize);
  txtInfo->setWrap(isLong);
  txtInfo->setText(EncodeUtf8(characters));
  // The rebuild must come before the size is read, or the toast would be fitted to the previous
  // layout.
  RebuildLayoutNow(txtInfo->object());
  transform().setSize(Vec2{txtInfo->transform().size().x, txtInfo->preferredHeight()} + margin);
}
