/*
 * Connects a level's layout to the controllers that run the board. On creation the theme publishes
 * its containers and barrier rows. Init then picks a cup layout by the number of orders and passes
 * on the piece limits. A theme with its own level data needs PreInitTaskData before Init, which
 * reads the order count.
 */
#include "game/themes/Theme.h"

#include "engine/core/Error.h"
#include "foundation/math/TranformExtend.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/GameCtrl.h"
#include "game/scene/NodeRecordCtrl.h"

using namespace engine;

namespace {

constexpr float kCupsAboveTable = 0.3f;

}  // namespace

void Theme::Describe(Fields<Theme>& fields) {
  fields.Add("fruitContainer", &Theme::fruitContainer)
      .Add("fruitMask", &Theme::fruitMask)
      .Add("curPointRoot", &Theme::curPointRoot)
      .Add("barrierContainer", &Theme::barrierContainer)
      .Add("posMin", &Theme::posMin)
      .Add("cupPointList", &Theme::cupPointList)
      .Add("maxItemNum", &Theme::maxItemNum)
      .Add("initFruitNum", &Theme::initFruitNum)
      .Add("juiceInfo", &Theme::juiceInfo)
      .Add("fruits", &Theme::fruits)
      .Add("magicBottle", &Theme::magicBottle)
      .Add("juicer", &Theme::juicer)
      .Add("newFruit", &Theme::newFruit);
}

void Theme::OnCreate() {
  NodeRecordCtrl& scene = App::NodeRecordCtrl();
  scene.fruitContainer = fruitContainer;
  scene.curPointRoot = curPointRoot;
  scene.barrierContainer = barrierContainer;
  scene.theme = this;

  for (SceneObject* child : object().children()) {
    // Looks at direct children only, and matches the word anywhere in the name, so a child that
    // has to survive can't have "Mask" in its name.
    if (child->name().find("Mask") != std::string::npos) child->Destroy();  // an aid to authoring
  }
  const auto rows = barrierContainer->GetAllInChildren<BarrierGroup>();
  for (BarrierGroup* row : rows) row->isDie = false;
  // Replaces the whole list, so no row of the theme before stays in it.
  App::BarrierItemCtrl().barrierGroups.assign(rows.begin(), rows.end());
}

void Theme::Init() {
  GameCtrl& level = App::GameCtrl();
  const int orders = level.GetTaskCount();
  // Layouts are stored by count, so two orders take cupPointList[1]. No orders, or more than there
  // are templates, give a null layout, which throws below. A layout may have more points than
  // orders, but not fewer.
  SceneObject* layout = orders > 0 && orders <= std::ssize(cupPointList) ? cupPointList[orders - 1].get() : nullptr;
  if (!layout || layout->childCount() < orders) {
    throw Error(fmt::format("cupPointList: the theme has no layout for {} cups", orders));
  }
  // Whatever the root already holds goes first, so that it ends up with the chosen layout alone.
  TranformExtend::DestroyChildrenImmediate(*curPointRoot);
  Transform& cups = layout->Clone(curPointRoot).transform();
  const float tableY = App::NodeRecordCtrl().trsTable->transform().position().y;
  // The height is taken from the table in world space, so it doesn't depend on where the theme
  // stands at this moment.
  cups.setPosition({curPointRoot->transform().position().x, tableY + kCupsAboveTable, 0});

  level.maxItemNum = maxItemNum;
  App::FruitItemCtrl().fruitNumMax = initFruitNum;
}

void Theme::PreInitTaskData() {
  Log("PreInitTaskData --- 1");
  App::GameCtrl().GenerateTaskInfo(juiceInfo);
  Log("PreInitTaskData --- 2");
  App::FruitItemCtrl().GenerateFruitData(fruits);
  Log("PreInitTaskData --- 3");
  App::BarrierItemCtrl().GenerateBarrierDropData(E_BarrierType::Magic, magicBottle);
  App::BarrierItemCtrl().GenerateBarrierDropData(E_BarrierType::Juicer, juicer);
  Log("PreInitTaskData --- 4");
}
