#include "app_support/GameTest.h"
#include "engine/particles/ParticleSystem.h"
#include "game/App.h"
#include "game/effects/BhvParticle.h"
#include "game/pools/EasyPoolMgr.h"

using namespace engine;

namespace {

using GamePools = GameTest;

TEST_F(GamePools, EachHandsOutItsTemplateAndNoEffectIsTakenBackBeforeItHasPlayedOut) {
  StartBoard();
  EasyPoolMgr& pools = *App::EasyPoolMgr();
  ASSERT_EQ(pools.object().childCount(), 34);
  for (const SceneObject* pool : pools.object().children()) {
    SceneObject* copy = pools.GetTarget(pool->name());
    ASSERT_NE(copy, nullptr) << pool->name();
    if (const auto* effect = copy->Get<BhvParticle>()) {
      for (const ParticleSystem* layer : copy->GetAllInChildren<ParticleSystem>()) {
        const float end = layer->startDelay + layer->bursts.keys.back().time + layer->startLifetime.max;
        EXPECT_LE(end, effect->particleMaxTime() + kFrame) << layer->object().Path();
      }
    }
    pools.PutTarget(pool->name(), copy);
  }
  ExpectBooksToAgree();
}

}  // namespace
