/*
 * Runs the life of a breakable barrier, from Init through its hits to its end. Hited counts down
 * and refreshes the looks; the last hit goes on to HandleDie, which may also be called directly
 * and lets a barrier break only once per Init. HandleDie lowers the shared count in
 * BarrierItemCtrl and then calls the virtual HandleBroken, where each kind adds its own outcome.
 * The base version of that plays the sound, hides the object and reports to GameCtrl.
 */
#include "game/barriers/BarrierFragileBase.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/level/GameCtrl.h"

using namespace engine;

namespace {

constexpr float kSoundInterval = 0.5f;

/// Empty for a kind that breaks silently.
std::string_view BreakSoundOf(E_BarrierType type) {
  switch (type) {
    case E_BarrierType::Ice_Circle_Fragile: return E_AudioType::Fragmenttation;
    case E_BarrierType::Magic:
    case E_BarrierType::Juicer: return E_AudioType::JuicerBroken;
    case E_BarrierType::Unshelled: return E_AudioType::IceBroken;
    case E_BarrierType::BarrierItem_RedBag: break;
  }
  return {};
}

}  // namespace

void BarrierItem::Describe(Fields<BarrierItem>& fields) {
  fields.Add("isCheckNextState", &BarrierItem::isCheckNextState);
}

void BarrierGroup::Describe(Fields<BarrierGroup>& fields) {
  fields.Add("isDie", &BarrierGroup::isDie)
      .Add("trsNextPoint", &BarrierGroup::trsNextPoint)
      .Add("isLastPoint", &BarrierGroup::isLastPoint);
}

void BarrierFragileBase::Describe(Fields<BarrierFragileBase>& fields) {
  fields.Inherit<BarrierItem>()
      .Add("type", &BarrierFragileBase::type)
      .Add("eliminationMethod", &BarrierFragileBase::eliminationMethod)
      .Add("spNormal", &BarrierFragileBase::spNormal)
      .Add("spBroken", &BarrierFragileBase::spBroken)
      .Add("maxTimes", &BarrierFragileBase::maxTimes)
      .Add("maxScale", &BarrierFragileBase::maxScale)
      .Add("minScale", &BarrierFragileBase::minScale)
      .Add("maxRadius", &BarrierFragileBase::maxRadius)
      .Add("psHited", &BarrierFragileBase::psHited)
      .Add("brokenTimes", &BarrierFragileBase::mBrokenTimes);
}

void BarrierFragileBase::OnCreate() {
  if (!psHited) return;
  // The effect's length is measured once here, because PlayHitEffect waits for exactly that time
  // before hiding it again.
  CalculatePSTime();
  psHited->object().SetActive(false);
}

void BarrierFragileBase::CalculatePSTime() { mParticleMaxTime = ParticleSystem::LongestLifetime(psHited->object()); }

void BarrierFragileBase::Init() {
  // Caps the stored hits but never raises them: with maxTimes 3, a stored 2 stays 2 and a huge
  // value becomes 3.
  mBrokenTimes = std::min(mBrokenTimes, maxTimes);
  hasBroken = false;
  object().SetActive(true);
  if (auto* renderer = object().Get<SpriteRenderer>()) renderer->setEnabled(true);
  RefreshSprite();
  RefreshScale();
}

bool BarrierFragileBase::IsCanElimination(E_EliminationMethod inEliminationMethod) const {
  // A Normal barrier accepts both methods, a Bomb barrier only bombs.
  return eliminationMethod == E_EliminationMethod::Normal || inEliminationMethod == E_EliminationMethod::Bomb;
}

void BarrierFragileBase::Hited(E_EliminationMethod inEliminationMethod) {
  if (App::GameCtrl().isBombState || !IsCanElimination(inEliminationMethod) || mBrokenTimes <= 0) return;
  --mBrokenTimes;
  RefreshSprite();
  // With maxTimes 4, the first hit leaves 3 and only changes the sprite; the second leaves 2 and
  // also shrinks it. Zero is even, so the last hit sets minScale before HandleDie runs.
  if (mBrokenTimes % 2 == 0) RefreshScale();  // it cracks and shrinks by turns
  if (mBrokenTimes == 0) {
    HandleDie();
  } else if (psHited) {
    // Ends the wait left over from an earlier hit, which would otherwise switch the restarted
    // effect off too soon.
    StopAllRoutines();
    StartRoutine(PlayHitEffect());
  }
}

Routine BarrierFragileBase::PlayHitEffect() {
  psHited->object().SetActive(true);
  psHited->Restart();
  co_await Seconds(mParticleMaxTime);
  psHited->object().SetActive(false);
}

void BarrierFragileBase::HandleDie() {
  // A bottle stands in sight while it converts, and its row or the level's end may break it once more meanwhile.
  if (std::exchange(hasBroken, true)) return;
  // A direct call can arrive with hits left; at zero, Hited turns away whatever comes later.
  mBrokenTimes = 0;
  --App::BarrierItemCtrl().barrierNum;
  HandleBroken();
}

void BarrierFragileBase::HandleBroken() {
  HitedSound();
  object().SetActive(false);
  App::GameCtrl().CheckBarrierGroupOver(object());
}

void BarrierFragileBase::HitedSound() const {
  const std::string_view sound = BreakSoundOf(type);
  if (!sound.empty()) App::AudioManager().Play(sound, 1, kSoundInterval);
}

void BarrierFragileBase::RefreshScale() {
  // The lower limit of 1 prevents a division by zero. With 2 of 4 hits left and scales from 0.6 to
  // 1, the result is 0.8; radius() shrinks along with it.
  const float share = static_cast<float>(mBrokenTimes) / static_cast<float>(std::max(maxTimes, 1));
  transform().setLocalScale(Lerp(minScale, maxScale, share));
}

const Sprite* BarrierFragileBase::SpriteForHitsLeft() const { return mBrokenTimes % 2 != 0 ? spBroken : spNormal; }
