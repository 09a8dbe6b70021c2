/*
 * Floats a gained amount up from its resting place and hides it again. One flight takes 0.15 s of
 * delay, 0.7 s of rise and 0.2 s of lingering, 1.05 s in all.
 */
#include "reward/hud/UIFlyTipRoot.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kRiseDelay = 0.15f;
constexpr float kRise = 40;
constexpr float kRiseTime = 0.7f;
constexpr float kLingerTime = 0.2f;

}  // namespace

void UIFlyTipRoot::Describe(Fields<UIFlyTipRoot>& fields) { fields.Add("txtInfo", &UIFlyTipRoot::txtInfo); }

void UIFlyTipRoot::Fly(int value) {
  object().SetActive(true);
  txtInfo->setText(value > 0 ? fmt::format("+{}元", RBManager::SwitchCentsToMoney(value)) : std::to_string(value));
  // Undoes the rise of the previous flight. It must precede the sequence, whose target height is
  // worked out from the current position.
  transform().setLocalPosition(posInit);
  tween::Sequence(*this)
      .AppendInterval(kRiseDelay)
      .Append(tween::MoveY(object(), transform().position().y + kRise, kRiseTime))
      .AppendInterval(kLingerTime)
      .OnComplete({this, [this] { object().SetActive(false); }});
}
