/*
 * Takes effects out of an object pool, plays or recolours them, and checks that they return clean
 * for the next user. SetUp builds a stage to play on and a pool whose inactive child is the
 * pattern for the effects. GetTarget hands one out, and PutTarget, PutAll or the effect's own
 * timer takes it back. An object that comes back is used again, so tweens and colours of its last
 * use must not linger.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/BhvEasyPool.h"
#include "game/effects/BhvParticle.h"
#include "game/effects/EffectCtrl.h"
#include "game/pools/EasyPoolMgr.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class PooledEffects : public EngineTest {
 protected:
  // The template in SetUp uses these three types as tags, so they have to be known before it is
  // built.
  void Register(TypeRegistry& types) override { types.Add<EasyPoolMgr, BhvEasyPool, BhvParticle>(); }

  void SetUp() override {
    EngineTest::SetUp();
    stage = Build(R"(<object name="stage"/>)");
    Build(R"(
      <object name="pools"><EasyPoolMgr/>
        <object name="burst"><BhvEasyPool initCacheSize="0"/>
          <object name="burst" active="false">
            <ParticleSystem startLifetime="0.2" colorOverLifetime="#ffffff #ffffff #ffffff00"/>
            <BhvParticle delayPlayTime="0.5"/>
            <object name="Glow"><ParticleSystem startLifetime="0.5..1.5" colorOverLifetime="#ffffff #00000000"/></object>
            <object name="off"><ParticleSystem startLifetime="9" emissionEnabled="false"/></object>
          </object>
        </object>
      </object>)");
  }

  static EasyPoolMgr& Pools() { return *EasyPoolMgr::I(); }

  static std::vector<Color> ColorsOf(const SceneObject& effect) {
    std::vector<Color> colors;
    for (const auto& key : effect.Get<ParticleSystem>()->colorOverLifetime.colorKeys) {
      // Alpha is set to 1 so that only the colour is compared; the fade is checked apart from it.
      colors.push_back(key.value.WithAlpha(1));
    }
    return colors;
  }

  Ref<SceneObject> stage;
};

TEST_F(PooledEffects, AnUnknownPoolGivesNothingAndDestroysWhatItIsGiven) {
  EXPECT_EQ(Pools().GetTarget("nowhere"), nullptr);
  Pools().PutTarget("nowhere", stage);
  Step();
  // The reference goes empty once the object is destroyed, which takes until the next frame.
  EXPECT_FALSE(stage);
}

TEST_F(PooledEffects, ATweenDoesNotFollowItsObjectToTheNextUser) {
  SceneObject* first = Pools().GetTarget("burst");
  tween::Move(*first, {9, 9, 0}, 1);
  Step();
  Pools().PutAll("burst", *first->parent());
  // The same object has to come back, or the test would say nothing about the old tween. Still
  // running, that tween would have pulled it towards (9, 9) by half a second later.
  ASSERT_EQ(Pools().GetTarget("burst", stage, {1, 2, 0}), first);
  Wait(0.5f);
  EXPECT_EQ(first->transform().position(), Vec3(1, 2, 0));
}

TEST_F(PooledEffects, AnEffectIsPutAwayAfterItsDelayAndItsLongestLife) {
  std::vector<Ref<SceneObject>> effects;
  for (const auto type : {E_ParticleType::Pool, E_ParticleType::Visible, E_ParticleType::Destroy}) {
    effects.push_back(Pools().GetTarget("burst", stage, Vec3{0}));
    effects.back()->Get<BhvParticle>()->particleType = type;
    effects.back()->Get<BhvParticle>()->Play("burst");
  }
  // The delay of 0.5 s and Glow's longest life of 1.5 s make 2 s. The nine seconds of the child
  // that emits nothing do not count. At 1.9 s the three are still there, and at 2.1 s each has
  // gone its own way: to the pool, hidden in place, or destroyed.
  Wait(1.9f);
  EXPECT_EQ(stage->GetAllInChildren<BhvParticle>().size(), 3u);
  Wait(0.2f);
  EXPECT_EQ(effects[0]->parent()->name(), "burst");
  EXPECT_THAT(stage->children(), ElementsAre(effects[1].get()));
  EXPECT_FALSE(effects[1]->activeSelf());
  EXPECT_FALSE(effects[2]);
}

TEST_F(PooledEffects, AReusedEffectTakesItsNewColourAndStillFades) {
  for (const Color color : {kRed, kBlue}) {
    EffectCtrl::I().PlayWithColorAndAutoRecycle(stage, "burst", Vec3{0}, 0.45f, color);
    SceneObject& effect = *stage->Child(0);
    // Of three colour keys only the middle one is tinted, while Glow ends up with the colour
    // alone. The second round would show red if the first had left its tint behind.
    EXPECT_THAT(ColorsOf(effect), ElementsAre(kWhite, color, kWhite));
    EXPECT_THAT(ColorsOf(*effect.Find("Glow")), ElementsAre(color));
    EXPECT_EQ(effect.Find("Glow")->Get<ParticleSystem>()->colorOverLifetime.At(1).a, 0);
    Wait(0.5f);
    EXPECT_EQ(stage->childCount(), 0);
  }
}

}  // namespace
