/*
 * Waits once after the start, then plays the state called `amnName`.
 */
#include "widgets/animation/DelayActAnimator.h"

#include "engine/animation/Animator.h"

using namespace engine;

void DelayActAnimator::Describe(Fields<DelayActAnimator>& fields) {
  fields.Add("delayTime", &DelayActAnimator::delayTime)
      .Add("randomTime", &DelayActAnimator::randomTime)
      .Add("isRandom", &DelayActAnimator::isRandom)
      .Add("amnName", &DelayActAnimator::amnName);
}

Routine DelayActAnimator::PlayLater() {
  // With `delayTime` 1 and `randomTime` 3, a random wait lies between 1 and 3 seconds; without
  // `isRandom` it is 1.
  co_await Seconds(isRandom ? CosmeticRandom().Real(delayTime, randomTime) : delayTime);
  // Looked up after the wait, so an animator added meanwhile is found. With no animator or an
  // empty name the routine ends quietly.
  auto* animator = object().Get<Animator>();
  if (animator && !amnName.empty()) animator->Play(amnName);
}
