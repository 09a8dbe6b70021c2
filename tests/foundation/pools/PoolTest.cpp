/*
 * Checks the pools that hand out copies of scene objects and take them back, from a pool component
 * in a layout up to the named and effect pools. The tests take copies, return them, and compare
 * identity, active state, child counts and scale to tell a reused copy from a new one. The coin
 * and puff templates are written while the fixture registers its types, so requests for them by
 * name depend on that step. Waiting moves game time on, which lets delayed returns and ended
 * effects reach their pool.
 */
#include "allocations/Allocations.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/FoundationTest.h"
#include "foundation/pools/EffectManager.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/SceneObjectPool.h"

using namespace engine;
using namespace testing;
using DaxUtils::PoolInflationType;

namespace {

// Counts how often its object is told that it was taken or given back. It sits on the template, so
// a copy brings its own counters.
struct Tally final : Behaviour, IPoolRecycle {
  void OnRecycleGet() override { ++taken; }
  void OnRecyclePut() override { ++returned; }

  int taken = 0;
  int returned = 0;
};

class Pools : public FoundationTest {
 protected:
  void Register(TypeRegistry& types) override {
    FoundationTest::Register(types);
    types.Add<Tally>();
    WriteResource("templates/Pool/coin.xml", R"(<object name="coin"/>)");
    // A duration of 0.1 s plus a particle life of 0.2 s ends the effect at about 0.3 s, so the
    // waits of 0.5 s in the tests below outlast it.
    WriteResource("templates/sfx/puff.xml",
                  R"(<object name="puff"><ParticleSystem bursts="3" duration="0.1" startLifetime="0.2"/></object>)");
  }

  // The template is the pool's first child. Its odd position and scale of 2 make it visible
  // whether a copy was placed like it or left at the defaults. A size of 0 leaves the first copy
  // to be made by `Get`.
  BhvEasyPool& ScenePool(int size) {
    return *Build(fmt::format(R"(<object name="pool"><BhvEasyPool initCacheSize="{}"/>
                                   <object name="fig" position="3,4" scale="2"><Tally/></object></object>)",
                              size))
                .Get<BhvEasyPool>();
  }
  EffectManager& Effects() { return *Build("<object><EffectManager/></object>").Get<EffectManager>(); }
};

TEST_F(Pools, APoolFillsAheadUnlessItsLayoutAlreadyHoldsMore) {
  BhvEasyPool& pool = ScenePool(5);
  EXPECT_EQ(pool.stack.size(), 5);
  // Six children are the template and five copies; the template is hidden as well.
  EXPECT_THAT(pool.object().children(), AllOf(SizeIs(6), Each(Property(&SceneObject::name, "fig")),
                                              Each(Property(&SceneObject::activeSelf, false))));
  // The layout already holds `b` beside the template `a`, which covers a cache size of 1, so no
  // copy is added.
  EXPECT_EQ(
      Build(R"(<object><BhvEasyPool initCacheSize="1"/><object name="a"/><object name="b"/></object>)").childCount(),
      2);
  // Without a child there is no template to copy, and the answer is null.
  EXPECT_EQ(Build("<object><BhvEasyPool/></object>").Get<BhvEasyPool>()->Get(), nullptr);
}

TEST_F(Pools, AReturnedCopyIsHandedOutOnceAndPlacedLikeItsTemplate) {
  BhvEasyPool& pool = ScenePool(0);
  SceneObject& fig = *pool.Get();
  fig.SetParent(nullptr);
  // No factor can undo a scale of zero, so the 2 expected below has to be set from the template.
  fig.transform().setLocalScale(0.0f);
  fig.transform().setPosition({9, 9, 0});
  pool.Put(&fig);
  // A second return must not queue the copy twice. If it did, the last `Get` of this test would
  // hand out `fig` again while it is in use.
  pool.Put(&fig);
  pool.Put(nullptr);
  EXPECT_FALSE(fig.activeSelf());

  EXPECT_EQ(pool.Get(), &fig);
  EXPECT_TRUE(fig.activeInHierarchy());
  EXPECT_EQ(fig.transform().localScale(), Vec3(2));
  EXPECT_EQ(fig.transform().position(), Vec3(3, 4, 0));
  EXPECT_EQ(fig.Get<Tally>()->taken, 2);
  EXPECT_EQ(fig.Get<Tally>()->returned, 2);
  EXPECT_NE(pool.Get(), &fig);
}

TEST_F(Pools, RecyclingAllocatesNothing) {
  BhvEasyPool& pool = ScenePool(2);
  SceneObject& board = SceneObject::Create("board");
  // Read once the pool and the board exist, so that their own allocations stay out of the
  // comparison.
  const std::size_t cold = AllocationCount();
  SceneObject* first = pool.Get();
  first->SetParent(&board);
  Step();
  pool.Put(first);
  const std::size_t warm = AllocationCount();
  ASSERT_GT(warm, cold) << "the first use makes room, which proves that allocations are seen";

  // The round above has already moved a copy to the board and back. These rounds repeat that path,
  // so a single allocation in any of them would shift the count.
  for (int i = 0; i < 100; ++i) {
    SceneObject* fig = pool.Get();
    fig->SetParent(&board);
    pool.Put(fig);
  }
  EXPECT_EQ(AllocationCount(), warm);
}

TEST_F(Pools, ADelayedReturnSparesACopyThatHasANewUser) {
  BhvEasyPool& pool = ScenePool(2);
  SceneObject* kept = pool.Get();
  SceneObject* reused = pool.Get();
  pool.Put(kept, 0.5f);
  pool.Put(reused, 0.5f);
  // This return overtakes the delayed one, and the next `Get` gives the copy a new user. The
  // delayed return, still due at 0.5 s, must then leave it alone, while `kept` goes back between
  // the checks at 0.4 s and 0.6 s.
  pool.Put(reused);
  ASSERT_EQ(pool.Get(), reused);
  Wait(0.4f);
  EXPECT_TRUE(kept->activeSelf());
  Wait(0.2f);
  EXPECT_FALSE(kept->activeSelf());
  EXPECT_TRUE(reused->activeSelf());
}

TEST_F(Pools, DestroyedCopiesAreNeverHandedOut) {
  BhvEasyPool& pool = ScenePool(2);
  // Child 0 is the template, so this destroys the second of two copies and child 1 is the one left
  // to hand out.
  pool.object().Child(2)->DestroyNow();
  EXPECT_EQ(pool.Get(), pool.object().Child(1));
  pool.PutAll();
  EXPECT_EQ(pool.stack.size(), 1);
  pool.ClearAll();
  // `Ref` is qualified because gMock's `testing::Ref` is in scope too. The step gives the cleared
  // copies time to go, so that just the template and the new copy remain.
  const engine::Ref<SceneObject> fresh = pool.Get();
  Step();
  EXPECT_THAT(pool.object().children(), ElementsAre(pool.cloneObject.get(), fresh.get()));
}

TEST_F(Pools, ALayoutIsFilledAndTrimmedAtItsEnd) {
  BhvEasyPool& pool = ScenePool(0);
  SceneObject& layout = SceneObject::Create("layout");
  pool.FillChild(&layout, 5);
  // Held by value, so it still lists the five after the layout is trimmed. The first three must
  // stay in their order, and the two cut from the end go back to the stack.
  const std::vector<SceneObject*> five = layout.children();
  ASSERT_EQ(five.size(), 5u);
  pool.FillChild(&layout, 3);
  EXPECT_THAT(layout.children(), ElementsAre(five[0], five[1], five[2]));
  EXPECT_EQ(pool.stack.size(), 2);
  pool.FillChild(nullptr, 3);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Need set a prefab Gameobject for layout:")));
}

TEST_F(Pools, AFactoryRefusesOnlyBeyondItsLimitOrWithoutATemplate) {
  SceneObject& root = SceneObject::Create("root");
  PoolFactory factory{root, "Pool"};
  // A limit is passed only when more objects than it are already out. With a limit of 2 the
  // requests that find 0, 1 and 2 out are served, and the one that finds 3 is refused. A limit of
  // 3 then serves a fourth, and 0 means no limit.
  for (int i = 0; i < 3; ++i) EXPECT_NE(factory.GetObjectFromPool("coin", 2), nullptr);
  EXPECT_EQ(factory.GetObjectFromPool("coin", 2), nullptr);
  EXPECT_NE(factory.GetObjectFromPool("coin", 3), nullptr);
  EXPECT_NE(factory.GetObjectFromPool("coin", 0), nullptr);

  const engine::Ref<SceneObject> stray = SceneObject::Create("stray");
  EXPECT_EQ(factory.GetObjectFromPool("stray"), nullptr);
  // No template has this name, so the object cannot be pooled and is destroyed by the next step
  // instead.
  factory.PutObject(stray, "stray");
  Step();
  EXPECT_FALSE(stray);
  EXPECT_EQ(root.childCount(), 1);
}

TEST_F(Pools, AnEffectComesBackWhenItHasStoppedIfAskedTo) {
  EffectManager& effects = Effects();
  BhvParticlesCtrl& pooled = *effects.GetParticles("puff");
  BhvParticlesCtrl& kept = *effects.GetParticles("puff", false);
  BhvParticlesCtrl& timed = effects.GetParticles("puff")->SetLifeTime(1);
  // At 0.5 s the particles are over, which brings back `pooled` but not `timed`, whose life time
  // of 1 s decides. The total of 1.1 s is past that too.
  Wait(0.5f);
  EXPECT_FALSE(pooled.object().activeSelf());
  EXPECT_TRUE(timed.object().activeSelf());
  Wait(0.6f);
  EXPECT_FALSE(timed.object().activeSelf());
  EXPECT_TRUE(kept.object().activeSelf());
  EXPECT_EQ(effects.GetParticles("unknown"), nullptr);
}

TEST_F(Pools, AnEffectIsStoppedOnlyOnceASetterHasFoundItsParticles) {
  auto& effect = *Build(R"(<object><ParticleSystem looping="true" rate="30" startLifetime="0.2"/>
                             <BhvParticlesCtrl recycle="false"/></object>)")
                      .Get<BhvParticlesCtrl>();
  const ParticleSystem& particles = *effect.object().Get<ParticleSystem>();
  // No setter has run yet, so this call has no particles to stop and the looping emission goes on.
  effect.Stop();
  Wait(0.5f);
  EXPECT_TRUE(particles.isPlaying());
  // The order in the chain matters: the setter finds the particles that `Stop` then acts on.
  effect.SetAutoRecycle(false).Stop();
  Wait(0.5f);
  EXPECT_FALSE(particles.isPlaying());
}

TEST_F(Pools, AShrinkingEffectIsWholeForItsNextUser) {
  EffectManager& effects = Effects();
  BhvParticlesCtrl& puff = *effects.GetParticles("puff");
  puff.FadeAnimation = true;
  Wait(0.5f);
  // Shrinking starts when the particles end, so at 0.5 s the scale is part of the way down; by 1 s
  // the effect is back in its pool.
  ASSERT_THAT(puff.transform().localScale().x, AllOf(Gt(0), Lt(1)));
  Wait(0.5f);
  ASSERT_EQ(effects.GetParticles("puff"), &puff);

  // Given back while it shrinks and handed out again at once, it stays whole.
  const auto expectWholeForTheNextUser = [&] {
    Wait(0.5f);
    puff.Recycle();
    // The new user takes the effect without automatic return, so a shrink left over from the last
    // use would show after the next wait. A failed `ASSERT` leaves just this lambda, not the test.
    ASSERT_EQ(effects.GetParticles("puff", false), &puff);
    Wait(0.5f);
    EXPECT_EQ(puff.transform().localScale(), Vec3(1));
    EXPECT_TRUE(puff.object().activeSelf());
  };
  expectWholeForTheNextUser();

  // Stopped twice, by its particles and by its life time, it shrinks twice over.
  puff.Recycle();
  // The particles end at about 0.3 s and the life time at 0.4 s, both within the first wait of the
  // check, so two shrinks are under way when `Recycle` is called.
  ASSERT_EQ(&effects.GetParticles("puff")->SetLifeTime(0.4f).SetLoop(false), &puff);
  expectWholeForTheNextUser();
}

TEST_F(Pools, AnEffectHiddenWithItsParentWhileItShrinksStillComesBack) {
  EffectManager& effects = Effects();
  SceneObject& cup = Build("<object/>");
  BhvParticlesCtrl& puff = *effects.AddParticlesAt(cup, "puff");
  puff.FadeAnimation = true;
  Wait(0.5f);
  cup.SetActive(false);
  Wait(0.5f);
  cup.SetActive(true);
  // No step lies between showing the cup and this check, so the effect must have left by the time
  // `SetActive` returns.
  EXPECT_EQ(cup.childCount(), 0);
  ASSERT_EQ(effects.GetParticles("puff"), &puff);
  EXPECT_EQ(puff.transform().localScale(), Vec3(1));
}

TEST_F(Pools, AnEffectIsNamedLikeItsTemplatesFileAndComesBackToItsPool) {
  WriteResource("templates/sfx/spark.xml",
                R"(<object name="glow"><ParticleSystem bursts="3" duration="0.1" startLifetime="0.2"/></object>)");
  EffectManager& effects = Effects();
  BhvParticlesCtrl& spark = *effects.GetParticles("spark");
  // The root in the file is called `glow`, but the copy takes the file's name, under which it is
  // later found again in its pool.
  EXPECT_EQ(spark.object().name(), "spark");
  Wait(0.5f);
  EXPECT_FALSE(spark.object().activeSelf()) << "a stopped effect stayed out";
  EXPECT_EQ(effects.GetParticles("spark"), &spark);

  SceneObject& puff = *effects.GetObject("puff");
  puff.setName("mine");
  // The pool is chosen by the name passed here, not by the object's changed name, which is put
  // right by the next request.
  effects.PutObject(puff, "puff");
  EXPECT_EQ(effects.GetObject("puff"), &puff);
  EXPECT_EQ(puff.name(), "puff");
}

TEST_F(Pools, AnObjectCarriesOneEffectOfAName) {
  EffectManager& effects = Effects();
  SceneObject& cup = Build(R"(<object position="5,5" scale="3"/>)");
  BhvParticlesCtrl* puff = effects.GetParticlesAt(cup, "puff");
  // The effect takes the cup's place but not its scale of 3. Asking again for the same name finds
  // the effect already there and just applies the new scale.
  EXPECT_EQ(puff->transform().position(), Vec3(5, 5, 0));
  EXPECT_EQ(puff->transform().localScale(), Vec3(1));
  EXPECT_EQ(effects.AddParticlesAt(cup, "puff", Vec3(2)), puff);
  EXPECT_EQ(puff->transform().localScale(), Vec3(2));
  effects.RemoveAllParticlesAt(cup);
  EXPECT_EQ(effects.AddParticlesAt(cup, "unknown"), nullptr);
  EXPECT_EQ(cup.childCount(), 0);
}

TEST_F(Pools, ANamedPoolGrowsByOneOrByDoublingAndKeepsAModel) {
  PoolManager& manager = PoolManager::Instance();
  EXPECT_EQ(manager.GetFromPool("Pool/coin"), nullptr);
  // The count of 1 lets an unknown pool be made on demand. Its parent then holds two children, the
  // model and this copy.
  SceneObject* coin = manager.GetFromPool("Pool/coin", true, 1);
  EXPECT_EQ(coin->parent()->childCount(), 2);
  manager.PutToPool(coin);
  manager.PutToPool(coin);
  // Passing false hands the copy out still hidden. Although it was put back twice, the next
  // request gets another one.
  EXPECT_EQ(manager.GetFromPool("Pool/coin", false), coin);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_NE(manager.GetFromPool("Pool/coin"), coin);

  SceneObject& star = SceneObject::Create("star");
  manager.InitPool(&star, 1, PoolInflationType::DOUBLE);
  // The counts include the model, which is not handed out. Of 2 objects one is free for the first
  // request; the second doubles them to 4, which also serves the third; the fourth doubles them to
  // 8.
  for (const int copies : {2, 4, 4, 8}) EXPECT_EQ(manager.GetFromPool("star")->parent()->childCount(), copies);
  // The original is no copy of the pool, so putting it back leaves it active.
  manager.PutToPool(&star);
  EXPECT_TRUE(star.activeSelf());
  manager.InitPool("lost", 1);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("[PourManager] Invalide prefab name for pooling :lost")));
}

TEST_F(Pools, APlainPoolCopiesItsParentsFirstChild) {
  SceneObject& shelf = Build(R"(<object><object name="jar"/></object>)");
  SceneObjectPool pool{nullptr, &shelf, 1};
  EXPECT_EQ(pool.Get()->name(), "jar(Clone)");
  pool.Get();
  pool.PutAll();
  EXPECT_EQ(pool.cacheCount, 3);
  // The template `jar` is the one child that outlives the clearing.
  pool.Clear(true);
  Step();
  EXPECT_EQ(shelf.childCount(), 1);

  EXPECT_EQ(SceneObjectPool(nullptr, nullptr).Get(), nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("CloneObject Is Null!")));
}

}  // namespace
