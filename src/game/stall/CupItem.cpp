/*
 * Uses an animation as a gauge: setProgress lets it run, and OnUpdate stops it on the first frame
 * at which its normalized time has reached the share. RefreshColor has to rewind it for each new
 * order.
 */
#include "game/stall/CupItem.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float kFillSpeed = 0.3f;

}  // namespace

void CupItem::Describe(Fields<CupItem>& fields) {
  fields.Add("trsWater", &CupItem::trsWater).Add("trsSurface", &CupItem::trsSurface);
}

void CupItem::OnCreate() { mAor = object().Get<Animator>(); }

void CupItem::RefreshColor(Color colorWater, Color colorSurface) {
  // Needs an animator with at least one state. Speed 0 then holds the cup empty until setProgress.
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
}

void CupItem::OnUpdate() {
  if (!isDirty || mAor->normalizedTime() < mProgress) return;
  mAor->setSpeed(0);
  isDirty = false;
}
