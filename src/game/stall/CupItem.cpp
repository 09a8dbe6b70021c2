#include "game/stall/CupItem.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/sound/AudioManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "widgets/animation/UIButtonItem.h"

using namespace engine;

namespace {

constexpr float kFillSpeed = 0.3f;
constexpr int kSplashDrops = 6;
constexpr float kSoundInterval = 0.08f;

}  // namespace

void CupItem::Describe(Fields<CupItem>& fields) {
  fields.Add("trsWater", &CupItem::trsWater).Add("trsSurface", &CupItem::trsSurface).Add("splash", &CupItem::splash);
}

void CupItem::OnCreate() { mAor = object().Get<Animator>(); }

void CupItem::RefreshColor(Color colorWater, Color colorSurface) {
  mAor->Play(mAor->states().front().name);
  mAor->setSpeed(0);
  isDirty = false;
  mProgress = 0;
  trsWater->Get<SpriteRenderer>()->setColor(colorWater);
  trsSurface->Get<SpriteRenderer>()->setColor(colorSurface);
  splash->startColor = colorWater;
}

void CupItem::setProgress(float progress) {
  mProgress = progress;
  isDirty = true;
  mAor->setSpeed(kFillSpeed);

  splash->Emit(kSplashDrops);
  object().Get<UIButtonItem>()->RunTween();
  App::AudioManager().Play(E_AudioType::JuiceUp, 1, kSoundInterval);
}

void CupItem::OnUpdate() {
  if (!isDirty || mAor->normalizedTime() < mProgress) return;
  mAor->setSpeed(0);
  isDirty = false;
}
