/*
 * Animates the text tips that are kept in pools. RiseAndFade does the work for both classes: a
 * sequence moves the tip and ends it, while a separate tween fades it. MsgTip adds a flag that
 * turns messages away while it is busy, and starts from its parent's origin.
 */
#include "game/tips/MsgTip.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "game/pools/EasyPoolMgr.h"

using namespace engine;

namespace {

constexpr Vec3 kToastRise{0, 200, 0};
constexpr float kStillTime = 0.5f;
constexpr float kRiseTime = 0.7f;
constexpr float kRestTime = 0.7f;
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeTime = 0.5f;

/// Shows the tip, lifts it, fades it, and hides it in its pool when the scene has pools.
void RiseAndFade(SceneObject& tip, Vec3 rise, std::string_view pool, Callback<> onEnd = {}) {
  tip.transform().setLocalScale(1);
  const Ref<CanvasGroup> group = tip.Get<CanvasGroup>();
  // A tip from the pool still has the low alpha of its last fade.
  group->setAlpha(1);
  const Tween fade = tween::Fade(*group, 0, kFadeTime).Delay(kFadeDelay);
  // The name is copied, because the text behind the view may be gone by the time the sequence
  // completes.
  const auto end = [&tip, fade, onEnd, name = std::string(pool)] {
    fade.Kill();  // it outlasts the tip, and would dim the next message
    tip.SetActive(false);
    // Runs before the tip returns to its pool, so that isShow is already clear when the tip can be
    // handed out again.
    onEnd();
    if (EasyPoolMgr::I()) EasyPoolMgr::I()->PutTarget(name, &tip);
  };
  // The rise ends after 1.2 seconds and the sequence after 1.9, while the fade runs from 1.5 to
  // 2.0.
  tween::Sequence(tip)
      .AppendInterval(kStillTime)
      .Append(tween::MoveLocal(tip, tip.transform().localPosition() + rise, kRiseTime))
      .AppendInterval(kRestTime)
      .OnComplete({&tip, end});
}

}  // namespace

void MsgTip::Describe(Fields<MsgTip>& fields) { fields.Add("txtInfo", &MsgTip::txtInfo); }

void MsgTip::Msg(std::string_view msg) {
  if (std::exchange(isShow, true)) return;
  object().SetActive(true);
  txtInfo->setText(std::string(msg));
  RebuildLayoutNow(*txtInfo->object().parent());
  transform().setLocalPosition(Vec3{0});
  RiseAndFade(object(), kToastRise, E_EasyPollType::UIMsgTip, {this, [this] { isShow = false; }});
}

void UITipsFly::Describe(Fields<UITipsFly>& fields) { fields.Add("posOffset", &UITipsFly::posOffset); }

void UITipsFly::Fly(std::string_view poolType) {
  object().SetActive(true);
  RiseAndFade(object(), posOffset, poolType);
}
