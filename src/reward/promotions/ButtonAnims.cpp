#include "reward/promotions/ButtonAnims.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

constexpr int kSwings = 4;
constexpr float kTurnTime = 0.25f;
constexpr float kPeepTime = 0.2f;

/// A sequence that opens with swings between two angles, and plays back and forth without end.
TweenSequence Wobble(const Object& owner, SceneObject& icon, float first, float second) {
  const TweenSequence wobble = tween::Sequence(owner);
  wobble.Loops(kForever, Loop::BackAndForth);
  for (int swing = 0; swing < kSwings; ++swing) {
    for (const float degrees : {first, second}) {
      wobble.Append(tween::RotateLocal(icon, {0, 0, degrees}, kTurnTime).Ease(Ease::InOutSine));
    }
  }
  return wobble;
}

Tween Peep(SceneObject& money, Vec3 to) { return tween::MoveLocal(money, to, kPeepTime).Ease(Ease::OutCubic); }

}  // namespace

void BtnMoreGameUIAnim::Describe(Fields<BtnMoreGameUIAnim>& fields) {
  fields.Add("rbIcon1", &BtnMoreGameUIAnim::rbIcon1).Add("rbEffect", &BtnMoreGameUIAnim::rbEffect);
}

void BtnMoreGameUIAnim::PlayAnim() {
  tween::Kill(*this);
  Wobble(*this, *rbIcon1, 5, 15).AppendCallback({rbEffect.get(), &ParticleSystem::Play}).AppendInterval(1);
}

void BtnMoreGameUIAnim::OnDisable() { tween::Kill(*this); }

void OpenActivityBtnAnim::Describe(Fields<OpenActivityBtnAnim>& fields) {
  fields.Add("rbIcon1", &OpenActivityBtnAnim::rbIcon1)
      .Add("rbIcon2", &OpenActivityBtnAnim::rbIcon2)
      .Add("money1", &OpenActivityBtnAnim::money1)
      .Add("money2", &OpenActivityBtnAnim::money2)
      .Add("money3", &OpenActivityBtnAnim::money3)
      .Add("rbEffect", &OpenActivityBtnAnim::rbEffect);
}

void OpenActivityBtnAnim::OnStart() {
  Wobble(*this, *rbIcon1, 5, 15).AppendInterval(1.2f);
  Wobble(*this, *rbIcon2, -7, -16)
      .AppendInterval(0.2f)
      .Append(Peep(*money1, {-13, 38, 0}))
      .Append(Peep(*money2, {-1, 46, 0}))
      .Append(Peep(*money3, {5, 44, 0}))
      .AppendCallback({rbEffect.get(), &ParticleSystem::Play})
      .AppendInterval(0.4f);
}
