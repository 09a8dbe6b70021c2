/*
 * Sets a level up and keeps its orders. InitGame empties the board, then loads the level from its
 * table row or, without one, from theme data; InitAllCups and InitAllFruits rely on that being
 * done. Order i in taskInfo, cup i and label i share one index throughout. Once all orders are
 * complete, CheckTaskComplete switches the board's input off and starts the level end as a routine
 * on the theme.
 */
#include "game/level/GameCtrl.h"

#include "engine/core/Error.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/math/TranformExtend.h"
#include "foundation/tables/ConfigManager.h"
#include "game/App.h"
#include "game/barriers/BarrierItemCtrl.h"
#include "game/fruits/FruitItemCtrl.h"
#include "game/level/CodePairs.h"
#include "game/level/GameData.h"
#include "game/pools/EasyPoolMgr.h"
#include "game/props/PropCtrl.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/CupItem.h"
#include "game/stall/UICupItem.h"
#include "game/themes/Theme.h"
#include "game/themes/ThemeCtrl.h"
#include "reward/economy/FRBManager.h"

using namespace engine;

namespace {

constexpr int kInitialFruits = 40;
constexpr Vec3 kCameraHome{0, 0, -10};
constexpr float kFadeTime = 0.5f;

struct JuiceColors {
  Color water;
  Color surface;
};

// Types 0 to 4 have a row of their own; any other, such as 5 or -1, gets plain red for both
// colours. Each surface is the water colour with 0.45 added to red, green and blue, and an alpha
// of 2.
JuiceColors JuiceOfType(int type) {
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr std::array<JuiceColors, 5> kByType{{
      {kRed, {1.45f, 0.45f, 0.45f, 2}},
      {{0, 1, 0, 1}, {0.45f, 1.45f, 0.45f, 2}},
      {{0.6862745f, 0, 0.6862745f, 1}, {1.1362746f, 0.45f, 1.1362746f, 2}},
      {{1, 1, 0, 1}, {1.45f, 1.45f, 0.45f, 2}},
      {{0, 0, 1, 1}, {0.45f, 0.45f, 1.45f, 2}},
  }};
  return type >= 0 && type < std::ssize(kByType) ? kByType[type] : JuiceColors{kRed, kRed};
}

void MoveHome(SceneObject* object, Vec3 home) {
  if (!object) return;
  tween::Kill(*object);  // a descent may be under way
  object->transform().setPosition(home);
}

}  // namespace

void GameCtrl::InitGame(int lv) {
  // Set before anything is loaded, because ReportBadData names this level.
  mLv = lv;
  Reset();
  App::EasyPoolMgr()->DropSurplus();
  try {
    if (const CSVLevel* row = App::ConfigManager().GetTargetLevelConfig(lv)) {
      LoadLevel(*row);
    } else {
      App::ThemeCtrl().LoadThemeByDataEditor(lv);
      themeIndex = lv;
    }
  } catch (const Error& error) {
    // Loading may have stopped halfway, with some orders read or a theme partly built. Reset
    // touches neither the orders nor the theme root's children, so both are cleared here as well.
    ReportBadData(error.what());
    Reset();
    taskInfo.clear();
    TranformExtend::DestroyChildrenImmediate(*App::NodeRecordCtrl().themeRoot);
  }
  InitPropData();
  InitBarrierData();
  App::GameData().Init();
}

void GameCtrl::LoadLevel(const CSVLevel& row) {
  // The code itself is not needed here; the call is made for its throw, before the text is stored.
  if (!row.newFruit.empty()) ParseFruitCode("newFruit", row.newFruit);
  App::ThemeCtrl().newFruitId = row.newFruit;
  // Comes before LoadTheme, so that malformed orders stop the set-up before a theme is built.
  GenerateTaskInfo(row.juiceInfo);
  themeIndex = row.themeId;
  App::FruitItemCtrl().GenerateFruitData(row.fruits);
  App::BarrierItemCtrl().GenerateBarrierDropData(E_BarrierType::Magic, row.magicBottle);
  App::ThemeCtrl().LoadTheme(themeIndex);
}

void GameCtrl::Reset() {
  isTaskComplete = false;
  isBombState = false;
  barrierGroupCur = nullptr;

  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  if (scene.fruitContainer) TranformExtend::DestroyChildrenImmediate(*scene.fruitContainer);
  App::FruitItemCtrl().Reset();
  App::BarrierItemCtrl().Reset();
  App::PropCtrl().Reset();
  // The level end switches the simulation off while it clears the board. Without this line the
  // next level's fruits would not fall.
  Physics().setSimulating(true);
  App::ThemeCtrl().newFruitId.clear();

  // A descent moves these three together, so all of them must be back before the next level. The
  // camera has to exist here, while the other two may be null.
  MoveHome(&scene.mainCam->object(), kCameraHome);
  MoveHome(scene.themeBgRoot, Vec3{0});
  MoveHome(scene.cupRoot, Vec3{0});
  RBSDKWrapper::FRBManager::I().ResetFreeFRBTimes();
}

// "101_12,203_8" gives order 0 for code 101 with 12 drops and order 1 for code 203 with 8. The old
// orders go first, so a throw can leave a partial list, which InitGame clears.
void GameCtrl::GenerateTaskInfo(std::string_view juiceInfo) {
  isTaskComplete = false;
  isBombState = false;
  taskInfo.clear();
  for (const auto [code, drops] : ParseCodePairs("juiceInfo", juiceInfo)) {
    if (drops == 0) ThrowBadCell("juiceInfo", juiceInfo, "an order needs at least one drop");
    taskInfo.emplace_back(code, drops, 0);
  }
  // Blank text ends up here too, since it yields no pairs. The upper limit is the number of cups,
  // as an order beyond it would have none to fill.
  if (taskInfo.empty() || GetTaskCount() > MAX_CUP_NUM) {
    ThrowBadCell("juiceInfo", juiceInfo, "a level needs one to three orders");
  }
}

void GameCtrl::InitPropData() { App::PropCtrl().Init(); }

void GameCtrl::InitBarrierData() { App::BarrierItemCtrl().Init(); }

void GameCtrl::InitAllCups() {
  const NodeRecordCtrl& scene = App::NodeRecordCtrl();
  for (int i = 0; i < MAX_CUP_NUM; ++i) {
    SceneObject& cup = *scene.cupRoot->Child(i);
    SceneObject& label = *scene.uiCupRoot->Child(i);
    const bool isOrdered = i < GetTaskCount();
    cup.SetActive(isOrdered);
    label.SetActive(isOrdered);
    // With two orders, cup 2 and its label stay hidden, and taskInfo has no entry 2 to read.
    if (!isOrdered) continue;

    const Vec3 place = scene.curPointRoot->Child(0)->Child(i)->transform().position();
    cup.transform().setPosition(place);
    // The label lies on the canvas, so the cup's place goes through screen coordinates to land at
    // the same spot on the HUD.
    label.transform().setPosition(scene.canvasGame->ScreenToWorldPoint(scene.mainCam->WorldToScreenPoint(place)));
    cup.Get<CupItem>()->RefreshColor(taskInfo[i].colorWater(), taskInfo[i].colorSurface());
    label.Get<UICupItem>()->Init(taskInfo[i]);
  }
}

Routine GameCtrl::InitAllFruits() {
  // The theme is tested before each fruit, because it may be gone after a step's wait.
  for (int i = 0; i < kInitialFruits && App::NodeRecordCtrl().theme; ++i) {
    App::FruitItemCtrl().GenerateFruitItem();
    App::BarrierItemCtrl().CheckGenerateBarrierDropItem();
    co_await PhysicsStep();
  }
}

void GameCtrl::FadeThemeRoot() {
  auto& group = App::NodeRecordCtrl().themeRoot->GetOrAdd<CanvasGroup>();
  tween::Sequence(group).Append(tween::Fade(group, 0, kFadeTime)).Append(tween::Fade(group, 1, kFadeTime));
}

S_TaskInfo GameCtrl::GetTaskInfoByTypeId(int typeId) const {
  const auto task = std::ranges::find(taskInfo, typeId, &S_TaskInfo::typeId);
  return task != taskInfo.end() ? *task : S_TaskInfo{};
}

int GameCtrl::FindTaskOfType(int type) const {
  for (int i = 0; i < GetTaskCount(); ++i) {
    if (FruitTypeOf(taskInfo[i].typeId) == type) return i;
  }
  return -1;
}

void GameCtrl::ReportBadData(std::string_view problem) const { LogFault(fmt::format("level {}: {}", mLv, problem)); }

// Reports where ParseFruitCode throws, so a caller can carry on without the code.
std::optional<int> GameCtrl::ReadFruitCode(std::string_view cell, std::string_view text) const {
  const std::optional<int> code = FindFruitCode(text);
  if (!code) ReportBadData(BadCell(cell, text, kNoSuchFruit));
  return code;
}

bool GameCtrl::IsTaskFruit(int typeId) const { return std::ranges::count(taskInfo, typeId, &S_TaskInfo::typeId) > 0; }

void GameCtrl::CheckTaskComplete() {
  // all_of is true for an empty list, so without the first test a level that failed to load would
  // count as complete.
  isTaskComplete = !taskInfo.empty() && std::ranges::all_of(taskInfo, &S_TaskInfo::isComplete);
  App::FruitItemCtrl().isEnable = !isTaskComplete;
  App::PropCtrl().isEnableSynthesisBigBomb = !isTaskComplete;
  // Each call with complete orders starts another level end, so callers must stop calling once
  // isTaskComplete is set, as ReceiveDrop does.
  if (isTaskComplete) App::NodeRecordCtrl().theme->StartRoutine(GenerateBombsAfterPassLv());
}

Color GameCtrl::GetColorByType(int type) { return JuiceOfType(type).water; }

Color GameCtrl::GetColorSurfaceByType(int type) { return JuiceOfType(type).surface; }
