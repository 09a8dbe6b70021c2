/*
 * Lowers lifeTime by the frame time and, on the first update that finds it below zero, calls the
 * subclass's EndLife. One subclass raises an event and then hides or destroys its object; the
 * other gives the object back to a pool, or destroys it.
 */
#include "widgets/timers/LifeTimes.h"

#include "foundation/pools/BhvEasyPool.h"

using namespace engine;

void LifeCountdown::Describe(Fields<LifeCountdown>& fields) {
  fields.Add("lifeTime", &LifeCountdown::lifeTime, "what is left").Add("lifeTimeMax", &LifeCountdown::lifeTimeMax);
}

void LifeCountdown::OnUpdate() {
  if (isEndless()) return;
  if (lifeTime >= 0) {
    lifeTime -= Time().delta();
  } else {
    // Refilled before EndLife, so an object that is hidden or pooled there has a full life when it
    // returns.
    lifeTime = lifeTimeMax;
    EndLife();
  }
}

void BhvLifeTime::Describe(Fields<BhvLifeTime>& fields) {
  fields.Inherit<LifeCountdown>()
      .Add("onLifeTimeEnd", &BhvLifeTime::onLifeTimeEnd)
      .Add("destoryMode", &BhvLifeTime::destoryMode)
      .Method("ResetLifeTime", &BhvLifeTime::ResetLifeTime);
}

void BhvLifeTime::EndLife() {
  // Listeners run before the object is hidden or destroyed.
  onLifeTimeEnd.Invoke();
  if (destoryMode == DestoryMode::Hide) return object().SetActive(false);
  object().Destroy();
}

void BhvEasyRecycle::Describe(Fields<BhvEasyRecycle>& fields) {
  fields.Inherit<LifeCountdown>().Method("ResetLifeTime", &BhvEasyRecycle::ResetLifeTime);
}

void BhvEasyRecycle::ResetLifeTime(float timer) {
  // Passing 5 makes this and later lives 5 seconds long, 0 makes them endless, and the default of
  // -1 keeps the present length.
  if (timer != kSameLife) lifeTimeMax = timer;
  lifeTime = lifeTimeMax;
}

void BhvEasyRecycle::EndLife() {
  if (auto* pool = object().GetInParents<BhvEasyPool>()) return pool->Put(&object());
  object().Destroy();
}
