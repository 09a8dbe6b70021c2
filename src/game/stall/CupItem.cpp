#include "game/stall/CupItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "widgets/animation/UIButtonItem.h"

using namespace engine;

namespace {

constexpr float kFillSpeed = 0.3f;
constexpr float kSoundInterval = 0.08f;

}  // namespace

void CupItem::Describe(Fields<CupItem>& fields) {
  fields.Add("trsWater", &CupItem::trsWater).Add("trsSurface", &CupItem::trsSurface);
}

void CupItem::OnCreate() { mAor = object().Get<Animator>(); }

void CupItem::RefreshColor(Color colorWater, Color colorSurface) {
  mAor->Play(mAor->states().front().name);
  mAor->setSpeed(0);
  isDirty = false;
  mProgress = 0;
  trsWater->Get<SpriteRenderer>()->setColor(colorWater);
  trsSurface->Get<SpriteRenderer>()->setColor(colorSurface);
}

void CupItem::setProgress(float progress) {
  mProgress = progress;
  isDirty = true;
  mAor->setSpeed(kFillSpeed);

  object().Get<UIButtonItem>()->RunTween();
  App::AudioManager().Play(E_AudioType::JuiceUp, 1, kSoundInterval);
}

void CupItem::OnUpdate() {
  if (!isDirty || mAor->normalizedTime() < mProgress) return;
  mAor->setSpeed(0);
  isDirty = false;
}
