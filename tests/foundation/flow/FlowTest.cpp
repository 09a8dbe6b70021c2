/*
 * Covers restarting a scene through its GameManager, the store of models kept by type and name,
 * and triggers that last one frame. Time is moved by hand with Wait and Step, and the store's log
 * lines are checked in order.
 */
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "foundation/FoundationTest.h"
#include "foundation/flow/AutoTrigger.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/ModelDataManager.h"

using namespace engine;
using namespace testing;

namespace farm {

// The key is the qualified type name with a dot, here farm.Barn, so the namespace is part of what
// is tested.
struct Barn final : IModelData {
  void Init() override {}
};

struct Field final : IModelData {
  void Init() override {}
};

}  // namespace farm

namespace {

using Flow = FoundationTest;

TEST_F(Flow, AResetEndsEveryTweenAndLoadsTheSceneAgain) {
  WriteResource("scenes/Farm.xml", R"(<scene><object name="game"><GameManager/></object></scene>)");
  Single<Scenes>().Launch("Farm");
  SceneObject& cloud = SceneObject::Create("cloud");
  // The cloud outlives the scene change, so its tween can only have ended through the reset, not
  // with its object.
  cloud.KeepAcrossScenes();
  const Tween drift = tween::MoveX(cloud, 100, 60);
  const engine::Ref<GameManager> first = GameManager::Instance();
  first->StartRoutine(first->_ResetGame());
  Wait(0.4f);
  // The reset waits before it loads: the old manager is still there after 0.4 seconds and gone by
  // 0.6.
  EXPECT_TRUE(first);
  Wait(0.2f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(drift.isRunning());
  EXPECT_TRUE(GameManager::Instance());
}

TEST_F(Flow, ModelsAreMadeOnceUnderTheirTypesNameAndDeletedByType) {
  const auto barn = ModelDataManager::GetModel<farm::Barn>();
  ModelDataManager::AddModel<farm::Barn>();
  ModelDataManager::AddModel<farm::Field>("north");
  EXPECT_EQ(ModelDataManager::GetModel<farm::Barn>("farm.Barn"), barn);
  // The name exists but holds another type, so the result is null and nothing is created.
  EXPECT_EQ(ModelDataManager::GetModel<farm::Barn>("north"), nullptr);
  ModelDataManager::DeleteAllModel<farm::Field>();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("自动加入 Modelfarm.Barn"), HasSubstr("Model 已存在:farm.Barn"),
                                     HasSubstr("移除 Model:north")));
  ModelDataManager::DeleteModel<farm::Barn>();
  EXPECT_NE(ModelDataManager::GetModel<farm::Barn>(), barn);
}

TEST_F(Flow, ATriggerLastsForItsFrame) {
  AutoTrigger triggers{Build("<object><GameManager/></object>")};
  // A second round shows that a trigger can be set again after its frame has passed.
  for (int round = 0; round < 2; ++round) {
    triggers.SetTrigger("jump");
    EXPECT_TRUE(triggers.GetTrigger("jump"));
    Step();
    EXPECT_FALSE(triggers.GetTrigger("jump"));
  }
}

}  // namespace
