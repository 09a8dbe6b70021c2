#include "foundation/pools/BhvParticlesCtrl.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/EffectManager.h"

using namespace engine;

void BhvParticlesCtrl::Describe(Fields<BhvParticlesCtrl>& fields) {
  fields.Add("recycle", &BhvParticlesCtrl::recycle)
      .Add("FadeAnimation", &BhvParticlesCtrl::FadeAnimation)
      .Add("fadeTime", &BhvParticlesCtrl::fadeTime)
      .Add("fromEffectManager", &BhvParticlesCtrl::fromEffectManager)
      .Method("Reset", &BhvParticlesCtrl::Reset)
      .Method("Stop", &BhvParticlesCtrl::Stop)
      .Method("Recycle", &BhvParticlesCtrl::Recycle);
}

void BhvParticlesCtrl::OnCreate() {
  if (ParticleSystem* system = object().Get<ParticleSystem>()) {
    system->onStopped.Add({this, &BhvParticlesCtrl::OnParticlesStopped});
  }
}

// Back in its pool, it may be somebody else's by the time it would have shrunk away. Hidden with its parent, it is
// still out: its shrink goes on and brings it back.
void BhvParticlesCtrl::OnRecyclePut() { tween::Kill(*this); }

BhvParticlesCtrl& BhvParticlesCtrl::SetLoop(bool state) {
  if (ParticleSystem* system = LookUp()) system->looping = state;
  if (!state) endsWithParticles = true;
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetAutoRecycle(bool automatic) {
  LookUp();
  endsWithParticles = automatic;
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLifeTime(float lifetime) {
  LookUp();
  endsWithParticles = lifetime == 0;
  if (!endsWithParticles) StartRoutine(DelayRecycle(lifetime));
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::Reset() {
  if (ParticleSystem* system = LookUp()) system->Restart();
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vec3 localScale, Vec3 position) {
  transform().setLocalScale(localScale);
  transform().setPosition(position);
  return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vec3 localScale, Vec3 position, Vec3 angle) {
  transform().setLocalEulerAngles(angle);
  return SetTransform(localScale, position);
}

void BhvParticlesCtrl::Stop() {
  if (particle) particle->Stop();
}

void BhvParticlesCtrl::Recycle() {
  if (fromEffectManager) {
    if (EffectManager* manager = EffectManager::Instace()) manager->PutParticles(*this, object().name());
  } else if (BhvEasyPool* pool = object().GetInParents<BhvEasyPool>()) {
    pool->Put(&object());
  }
}

ParticleSystem* BhvParticlesCtrl::LookUp() {
  particle = object().Get<ParticleSystem>();
  return particle;
}

void BhvParticlesCtrl::OnParticlesStopped() {
  if (endsWithParticles) Finish();
}

Routine BhvParticlesCtrl::DelayRecycle(float lifetime) {
  co_await Seconds(lifetime);
  Finish();
}

void BhvParticlesCtrl::Finish() {
  if (!recycle) return;
  if (!FadeAnimation || fadeTime <= 0) return Recycle();
  tween::Scale(object(), 0.0f, fadeTime).Id(*this).OnComplete({this, &BhvParticlesCtrl::Recycle});
}
