/*
 * Exercises the object pools on a running game: what each pool hands out, how borrowed objects
 * come back through their host, and how far a swollen pool shrinks at a new level. Objects are
 * taken by pool name and must be put back under the same name, because two of the tests end by
 * checking that the books agree.
 */
#include "app_support/GameTest.h"
#include "engine/particles/ParticleSystem.h"
#include "game/App.h"
#include "game/CoroutineCtrl.h"
#include "game/effects/BhvParticle.h"
#include "game/level/GameCtrl.h"
#include "game/pools/E_EasyPollType.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/themes/Theme.h"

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
        // The last particle of a layer dies at start delay + last burst + longest lifetime. With
        // 0.1, 0.2 and 0.5 that is 0.8 s, and the effect's own time must reach it to within a
        // frame.
        const float end = layer->startDelay + layer->bursts.keys.back().time + layer->startLifetime.max;
        EXPECT_LE(end, effect->particleMaxTime() + kFrame) << layer->object().Path();
      }
    }
    pools.PutTarget(pool->name(), copy);
  }
  ExpectBooksToAgree();
}

TEST_F(GamePools, ClearingAHostEndsItsRoutinesAndReturnsWhatItBorrowed) {
  StartBoard();
  Theme& host = *App::NodeRecordCtrl().theme;
  // Registers each trail under the host as well as taking it from the pool; Remove and Clear can
  // hand back only what was registered.
  const auto borrow = [&]() -> SceneObject& {
    SceneObject& trail = *App::EasyPoolMgr()->GetTarget(E_EasyPollType::Particle_Trail, &host.object(), Vec3{0});
    App::CoroutineCtrl().Add(host, E_EasyPollType::Particle_Trail, trail);
    return trail;
  };
  SceneObject &first = borrow(), &second = borrow();
  // Due after 0.1 s, so a routine that outlived Clear would have put a box on the board by the
  // check 0.3 s later.
  host.StartRoutine(App::GameCtrl().GeneratePropByTypeDelay(E_PropType::Box, OnBoard(0, 1), 0.1f));

  App::CoroutineCtrl().Remove(host, E_EasyPollType::Particle_Trail, first);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  App::CoroutineCtrl().Clear(host);
  EXPECT_FALSE(second.activeSelf());
  Wait(0.3f);
  EXPECT_THAT(PropsOnBoard(), testing::IsEmpty());
  ExpectBooksToAgree();
}

TEST_F(GamePools, ANewLevelDropsWhatARushLeftOverButNothingInUse) {
  StartLevel(0);
  EasyPoolMgr& pools = *App::EasyPoolMgr();
  // Refs become null when their objects are destroyed, which is how the survivors are counted
  // below.
  std::vector<engine::Ref<SceneObject>> tags;
  for (int i = 0; i < 30; ++i) tags.push_back(pools.GetTarget(E_EasyPollType::UICoinTag));
  for (SceneObject* tag : tags | std::views::drop(1)) pools.PutTarget(E_EasyPollType::UICoinTag, tag);

  StartLevel(1);
  EXPECT_TRUE(tags.front());
  // The one tag still in use survives along with 8 of the 29 put back; the other 21 are gone.
  EXPECT_EQ(std::ranges::count_if(tags, [](const SceneObject* tag) { return tag != nullptr; }), 1 + 8);
}

}  // namespace
