/*
 * Animates the open-red-bag button: two bags rock and squash in an endless loop, the left one
 * setting off a particle burst, while a bar below follows the combo progress. The loops are
 * started once and run by themselves. The bar moves only on an event, which starts a routine that
 * waits and then reads the progress from RBCtrl.
 */
#include "reward/hud/TrsRedBagBtn.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/effects/RBBhvParticle.h"
#include "reward/events/RBEventManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

// Even, so that a round ends on the second angle and the next one opens by swinging back to the
// first. A round lasts 12 × 0.25 s of rocking, 0.25 s each for squash and recovery, and 0.2 s of
// rest: 3.7 s.
constexpr int kRocks = 12;
constexpr float kBeat = 0.25f;
constexpr float kRest = 0.2f;
constexpr Vec3 kSquashed{1, 0.5f, 1};
/// The degrees between which each bag rocks.
constexpr Vec2 kLeftAngles{5, 15};
// Leans the other way from the left bag, so the two rock in opposition.
constexpr Vec2 kRightAngles{-7, -16};

/// The combo's tags are on their way to the button for this long.
constexpr float kFillDelay = 1;
constexpr float kFillTime = 0.5f;

}  // namespace

void TrsRedBagBtn::Describe(Fields<TrsRedBagBtn>& fields) {
  fields.Add("trsRedBagL", &TrsRedBagBtn::trsRedBagL)
      .Add("trsRedBagR", &TrsRedBagBtn::trsRedBagR)
      .Add("psBombRedBag", &TrsRedBagBtn::psBombRedBag)
      .Add("imgPg", &TrsRedBagBtn::imgPg);
}

void TrsRedBagBtn::OnStart() {
  RBCtrl::I()->trsOpenRBBtn = psBombRedBag;
  psBombRedBag->SetActive(false);
  imgPg->setFillAmount(0);
  // A bound method would be too large to be called without allocating, at every beat of a resting board.
  Wobble(*trsRedBagL, kLeftAngles.x, kLeftAngles.y, {this, [this] { Burst(); }});
  // No callback here: both bags squash at the same moment, and a second one would play the burst
  // twice.
  Wobble(*trsRedBagR, kRightAngles.x, kRightAngles.y, {});
}

void TrsRedBagBtn::OnEnable() {
  RBEventManager::Addlistener(RBEvents::RBConstOpenRBPg_Dirty, this, &TrsRedBagBtn::RBConstOpenRBPg_Dirty);
}

void TrsRedBagBtn::OnDisable() {
  RBEventManager::Removelistener(RBEvents::RBConstOpenRBPg_Dirty, this, &TrsRedBagBtn::RBConstOpenRBPg_Dirty);
}

void TrsRedBagBtn::Wobble(SceneObject& bag, float from, float to, Callback<> onSquashed) {
  const TweenSequence wobble = tween::Sequence(*this);
  for (int rock = 0; rock < kRocks; ++rock) {
    wobble.Append(tween::RotateLocal(bag, {0, 0, rock % 2 == 0 ? from : to}, kBeat).Ease(Ease::InOutSine));
  }
  wobble.Append(tween::Scale(bag, kSquashed, kBeat).Ease(Ease::InBack))
      .AppendCallback(std::move(onSquashed))
      .Append(tween::Scale(bag, 1, kBeat).Ease(Ease::OutBack))
      .AppendInterval(kRest)
      .Loops(kForever);
}

void TrsRedBagBtn::Burst() {
  // The tween goes on calling this for ever, so a disabled button has to be filtered out here.
  if (isActiveAndEnabled()) psBombRedBag->Get<RBBhvParticle>()->Play();
}

Routine TrsRedBagBtn::FollowProgress() {
  co_await Seconds(kFillDelay);
  // Read after the wait, so progress made during the delay is included.
  tween::Fill(*imgPg, RBCtrl::I()->rbConstOpenIntervalPg, kFillTime);
}
