/*
 * Loops a pointing hand and a ripple as two independent sequences that stay in step only because
 * their lengths match. Both are started once, after the hand's resting place has been stored and
 * the circle moved to the touch point.
 */
#include "reward/hud/UIHanderMove.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float kStroke = 1;
constexpr float kPressedScale = 0.9f;
/// The ripple starts just before the finger is down, and rests to make up two strokes.
constexpr float kRippleDelay = 0.85f;
// Makes the loop 0.85 + 1 + 0.15 = 2 s, the hand's way there and back. Change one of these times
// alone and ripple and touch drift apart.
constexpr float kRippleRest = kStroke - kRippleDelay;
constexpr float kRippleFade = kStroke / 2;

}  // namespace

void UIHanderMove::Describe(Fields<UIHanderMove>& fields) {
  fields.Add("trsHander", &UIHanderMove::trsHander)
      .Add("trsCircle", &UIHanderMove::trsCircle)
      .Add("posEnd", &UIHanderMove::posEnd, "where the hand touches");
}

void UIHanderMove::OnStart() {
  // Read before MoveHand(), which needs it as the target of the return stroke.
  posBegin = trsHander->transform().localPosition();
  // The hand and the circle use the same local position, so they meet only if their parents share
  // one coordinate space.
  trsCircle->transform().setLocalPosition(posEnd);
  MoveHand();
  Ripple();
}

void UIHanderMove::MoveHand() {
  // Each Join runs beside the move before it: the hand shrinks to 0.9 on its way in and regrows on
  // its way back.
  tween::Sequence(*this)
      .Append(tween::MoveLocal(*trsHander, posEnd, kStroke).Ease(Ease::InOutSine))
      .Join(tween::Scale(*trsHander, {kPressedScale, kPressedScale, 1}, kStroke).Ease(Ease::InOutSine))
      .Append(tween::MoveLocal(*trsHander, posBegin, kStroke).Ease(Ease::InOutSine))
      .Join(tween::Scale(*trsHander, 1, kStroke).Ease(Ease::InOutSine))
      .Loops(kForever);
}

void UIHanderMove::Ripple() {
  const Ref<Image> ring = trsCircle->Get<Image>();
  ring->transform().setLocalScale(0.0f);
  // The ring grows from 0.85 s to 1.85 s. The fade is inserted at 0.85 + 1 - 0.5 = 1.35 s, so it
  // ends together with the growth. Each loop has to restore the alpha, which the fade left at 0,
  // and the scale, which the growth left at 1.
  tween::Sequence(*this)
      .AppendInterval(kRippleDelay)
      .AppendCallback({this, [ring] { ring->setAlpha(1); }})
      .Append(tween::Scale(*trsCircle, 1, kStroke).Ease(Ease::InOutSine))
      .Insert(kRippleDelay + kStroke - kRippleFade, tween::Fade(*ring, 0, kRippleFade).Ease(Ease::InOutSine))
      .AppendCallback({this, [ring] { ring->transform().setLocalScale(0.0f); }})
      .AppendInterval(kRippleRest)
      .Loops(kForever);
}
