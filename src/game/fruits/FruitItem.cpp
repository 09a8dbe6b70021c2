/*
 * Gives a fruit its kind, its colour and its live or dead look. Init sets the code first, since
 * the sprite frame is chosen by it, and then marks the fruit live. Marking it dead starts the
 * pulse and drops it from the controller's live records.
 */
#include "game/fruits/FruitItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/App.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "widgets/sprites/BhvAtlasFrame.h"

using namespace engine;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.07f;
constexpr int kPulses = 5;

}  // namespace

Color S_FruitInfo::aimColor() const { return GameCtrl::GetColorByType(type); }

void FruitItem::Describe(Fields<FruitItem>& fields) {
  fields.Add("typeId", &FruitItem::typeId).Add("diameter", &FruitItem::diameter).Add("mIsDie", &FruitItem::mIsDie);
}

void FruitItem::Init(S_FruitInfo info) {
  mFruitInfo = info;
  typeId = info.typeId();
  curC = info.aimColor();
  setIsDie(false);
  RefreshSpriteFrame();
}

void FruitItem::setIsDie(bool isDie) {
  mIsDie = isDie;
  ShowHitState(isDie);
  // The live records are searched by the current typeId, so the code must still be the one it was
  // recorded under.
  if (isDie) App::FruitItemCtrl().PutTargetLife(*this);
}

void FruitItem::ShowHitState(bool isHit) {
  Material& material = object().Get<SpriteRenderer>()->material();
  material.SetKeyword("ALPHAOUTLINE_ON", isHit);
  material.SetKeyword("INNEROUTLINE_ON", isHit);
  tween::Kill(*this);
  // A pulse that was cut off, or the shrinking before the pool, would otherwise leave its size
  // behind.
  transform().setLocalScale(1);
  if (!isHit) return;
  tween::Sequence(*this)
      .Append(tween::Scale(object(), kPulseScale, kPulseTime))
      .Append(tween::Scale(object(), 1, kPulseTime))
      .Loops(kPulses);
}

void FruitItem::RefreshSpriteFrame() { object().Get<BhvAtlasFrame>()->setIndex(typeId); }
