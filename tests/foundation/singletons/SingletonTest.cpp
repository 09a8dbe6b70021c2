/*
 * Covers the four kinds of single instance: plain, lasting behaviour, scene behaviour and asset.
 * They are made on first use through `Instance`, and the tests then destroy them, change the scene
 * or restart the game to see which live on.
 */
#include "engine/scene/Scenes.h"
#include "foundation/FoundationTest.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "foundation/singletons/SingletonScriptable.h"

using namespace engine;
using namespace DaxUtils;

namespace {

struct Till final : Singleton<Till> {
  int coins = 0;
};

struct Jukebox final : SingletonBehaviour<Jukebox> {};

struct Usher final : SceneBehaviour<Usher> {};

struct Prices final : SingletonScriptable<Prices> {
  static void Describe(Fields<Prices>& fields) { fields.Add("apple", &Prices::apple); }
  int apple = 1;
};

using Singletons = FoundationTest;

TEST_F(Singletons, APlainOneLastsUntilItIsDestroyedOrTheGameEnds) {
  Till::Instance().coins = 5;
  EXPECT_EQ(Till::Instance().coins, 5);
  Till::Destroy();
  // The increment comes after the comparison and leaves 1 coin behind, so the 0 after the restart
  // proves that a new instance was made.
  EXPECT_EQ(Till::Instance().coins++, 0);
  Restart();
  EXPECT_EQ(Till::Instance().coins, 0);
}

TEST_F(Singletons, ABehaviourMakesItsOwnObjectWhateverWasPlacedByHand) {
  // The object placed by hand is not adopted; `Instance` still makes its own.
  SceneObject::Create("byHand").Add<Usher>();
  EXPECT_EQ(Usher::Instance().object().name(), "[Usher]");
  EXPECT_EQ(&Jukebox::Instance(), &Jukebox::Instance());
  EXPECT_EQ(Jukebox::Instance().object().name(), "[Jukebox]");
}

TEST_F(Singletons, OnlyTheLastingKindSurvivesASceneChangeAndBothAreMadeAgain) {
  WriteResource("scenes/Next.xml", "<scene/>");
  // The references turn empty when their object is destroyed, so they can be checked safely after
  // the scene change.
  const Ref<Jukebox> jukebox = Jukebox::Instance();
  const Ref<Usher> usher = Usher::Instance();
  Single<Scenes>().Load("Next");
  Step();
  EXPECT_FALSE(usher);
  EXPECT_EQ(&Jukebox::Instance(), jukebox.get());

  jukebox->object().DestroyNow();
  EXPECT_TRUE(Jukebox::Instance().isActiveAndEnabled());
  EXPECT_TRUE(Usher::Instance().isActiveAndEnabled());
}

TEST_F(Singletons, AnAssetPrefersItsAndroidFormThenThePlainOneThenDefaults) {
  EXPECT_EQ(Prices::Instance().apple, 1);
  WriteResource("assets/config/Prices.json", R"({"apple": 2})");
  EXPECT_EQ(Prices::Instance().apple, 1) << "it is read once";
  Prices::Destroy();
  EXPECT_EQ(Prices::Instance().apple, 2);
  WriteResource("assets/config/Prices_Android.json", R"({"apple": 3})");
  // The asset is cached, so it has to be destroyed before a new file is noticed. The plain file is
  // still there, and the Android one wins.
  Prices::Destroy();
  EXPECT_EQ(Prices::Instance().apple, 3);
}

}  // namespace
