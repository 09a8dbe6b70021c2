/*
 * Shows a level's orders as rows, then flies a copy of each row's icon to the cup at the same
 * index. Open ends any earlier showing, fills the rows and starts FlyIcons, which launches the
 * copies one by one and then calls Close. The copies are moved out of their rows to fruitFlyRoot,
 * and the last one is still in the air when Close runs.
 */
#include "game/windows/UITaskTipPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/level/GameCtrl.h"
#include "game/save/DataManager.h"
#include "game/scene/NodeRecordCtrl.h"
#include "game/stall/UICupItem.h"
#include "reward/celebrations/UIFRBLuckTip.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"
#include "widgets/sprites/UIAtlasFrame.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr int kLuckTipLevel = 1;
constexpr float kSwell = 1.2f;

// Seconds.
constexpr float kReadingTime = 1;
constexpr float kRowInterval = 0.5f;
constexpr float kSwellTime = 0.25f;
constexpr float kFlightTime = 0.5f;
// Longer than kFlightTime though both start together, so a copy keeps scaling for 0.2 s after it
// arrives, and lands 0.25 + 0.25 + 0.7 = 1.2 s after launch.
constexpr float kShrinkTime = 0.7f;

}  // namespace

void UITaskItem::Describe(Fields<UITaskItem>& fields) {
  fields.Add("uIAtlasFrame", &UITaskItem::uIAtlasFrame).Add("txtFruitNum", &UITaskItem::txtFruitNum);
}

void UITaskItem::Init(const S_TaskInfo& taskInfo) {
  uIAtlasFrame->setIndex(taskInfo.typeId);
  // FlyIcon has turned this icon off if the row was used in an earlier showing.
  icon().SetActive(true);
  txtFruitNum->setText("x" + std::to_string(taskInfo.needNum));
}

SceneObject& UITaskItem::icon() const { return uIAtlasFrame->object(); }

void UITaskTipPopUp::Describe(Fields<UITaskTipPopUp>& fields) {
  fields.Add("trsTaskRoot", &UITaskTipPopUp::trsTaskRoot);
}

void UITaskTipPopUp::Open(Callback<> onClosed) {
  DropEarlierShow();
  callback = std::move(onClosed);
  App::NodeRecordCtrl().fruitFlyRoot->SetAsLastSibling();
  object().Get<UIPopAnimate>()->PopStart();
  Init();
  App::AudioManager().Play(E_AudioType::PopUp);
}

void UITaskTipPopUp::DropEarlierShow() {
  // A FlyIcons still waiting from the earlier level would otherwise go on launching icons and
  // close the new showing.
  StopAllRoutines();
  for (SceneObject* copy : std::exchange(flyingIcons, {})) {
    if (copy) copy->DestroyNow();
  }
  // The member is emptied before the call, so a callback that opens the tip again cannot be run
  // twice.
  std::exchange(callback, nullptr)();
}

void UITaskTipPopUp::Init() {
  const GameCtrl& game = App::GameCtrl();
  for (int i = 0; i < trsTaskRoot->childCount(); ++i) {
    SceneObject& row = *trsTaskRoot->Child(i);
    row.SetActive(i < game.GetTaskCount());
    if (row.activeSelf()) row.Get<UITaskItem>()->Init(game.GetTaskInfoByIndex(i));
  }
  StartRoutine(FlyIcons());
}

Routine UITaskTipPopUp::FlyIcons() {
  co_await Seconds(kReadingTime);
  // Init turns on only the leading rows, so the first inactive row ends the list. With three
  // orders the launches come at 1, 1.5 and 2 s, and Close at 2.5 s.
  for (int i = 0; i < trsTaskRoot->childCount() && trsTaskRoot->Child(i)->activeSelf(); ++i) {
    UICupItem& cup = *App::NodeRecordCtrl().uiCupRoot->Child(i)->Get<UICupItem>();
    FlyIcon(trsTaskRoot->Child(i)->Get<UITaskItem>()->icon(), cup);
    co_await Seconds(kRowInterval);
  }
  Close();
}

void UITaskTipPopUp::FlyIcon(SceneObject& icon, UICupItem& cup) {
  // Cloned before the icon is turned off below, or the copy would start out inactive.
  SceneObject& copy = icon.Clone(icon.parent());
  copy.SetParent(App::NodeRecordCtrl().fruitFlyRoot, Keep::World);
  flyingIcons.emplace_back(copy);
  cup.ActiveFruitItem(false);
  icon.SetActive(false);

  // Read after SetParent, which may change the local scale to keep the world size.
  const Vec3 ownScale = copy.transform().localScale();
  const auto land = [&copy, &cup] {
    copy.Destroy();
    cup.ActiveFruitItem(true);
  };
  tween::Sequence(copy)
      .Append(tween::Scale(copy, ownScale * kSwell, kSwellTime).Ease(Ease::OutSine))
      .Append(tween::Scale(copy, ownScale, kSwellTime).Ease(Ease::InSine))
      .Append(tween::Move(copy, cup.fruitOriginPos, kFlightTime).Ease(Ease::InOutSine))
      .Join(tween::Scale(copy, cup.fruitOriginScale, kShrinkTime))
      .OnComplete({&cup, land});
}

void UITaskTipPopUp::Close() {
  object().Get<UIPopAnimate>()->PopEnd();
  if (FRBManagerServer::I().isOpen && !RBManager::I().IsWhite() && App::DataManager().Lv() == kLuckTipLevel) {
    App::UIManager()->OpenWindow<UIFRBLuckTip>()->Open();
  }
  std::exchange(callback, nullptr)();
}
