/*
 * Draws one level slot from the save and the level table, and starts that level when pressed.
 * Refresh stores the level and the player's record first, because the star, fruit and state steps
 * after it read them. A slot can be refreshed again for another level, so each step sets both the
 * shown and the hidden case.
 */
#include "game/map/LvItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/tables/ConfigManager.h"
#include "foundation/text/StringExtentions.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "game/tips/TipManager.h"
#include "widgets/index/UIFrameIndex.h"
#include "widgets/sprites/UIAtlasFrame.h"

using namespace engine;
using namespace DaxEvents;

namespace {

/// In the order of the slot's pictures.
enum class Look { Current, Passed, Locked };

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 1;  // each way

}  // namespace

void LvItem::Describe(Fields<LvItem>& fields) {
  fields.Add("txtLv", &LvItem::txtLv)
      .Add("starRoot", &LvItem::starRoot)
      .Add("fiItemState", &LvItem::fiItemState)
      .Add("goNewFruit", &LvItem::goNewFruit)
      .Add("afFruit", &LvItem::afFruit)
      .Add("goLock", &LvItem::goLock)
      .Add("psWater", &LvItem::psWater)
      .Add("goPoint", &LvItem::goPoint)
      .Add("mLv", &LvItem::mLv)
      .Method("OnBtnLv", &LvItem::OnBtnLv);
}

void LvItem::Refresh(int lv) {
  mRecordMaxLv = App::DataManager().Lv();
  mLv = lv;
  txtLv->setText(std::to_string(lv + 1));
  RefreshStars();
  RefreshNewFruit();
  RefreshState();
}

void LvItem::RefreshStars() {
  const int earned = App::DataManager().GetStarByLv(mLv);
  // The comparison serves as the picture index: with 2 stars earned, the children get 1, 1 and 0.
  for (int i = 0; i < starRoot->childCount(); ++i) starRoot->Child(i)->Get<UIFrameIndex>()->setIndex(i < earned);
}

// A table cell that does not parse as a number hides the new fruit, and its picture is then left
// untouched.
void LvItem::RefreshNewFruit() {
  const CSVLevel* row = App::ConfigManager().GetTargetLevelConfig(mLv);
  const auto code = DaxUtils::StringExtentions::ParseNumber<int>(row ? row->newFruit : "");
  goNewFruit->SetActive(code.has_value());
  if (code) afFruit->setIndex(*code);
}

void LvItem::RefreshState() {
  // With a record of 12, level 11 is passed, 12 is current and 13 is locked. The enum value is
  // used directly as the picture index, so its order must match the pictures.
  const Look look = mLv == mRecordMaxLv ? Look::Current : mLv < mRecordMaxLv ? Look::Passed : Look::Locked;
  fiItemState->setIndex(static_cast<int>(look));
  goLock->SetActive(look == Look::Locked);
  EnableImgItemMove(look == Look::Current);
}

// The pulse loops forever, so it is killed before anything else; the scale is then reset, since
// the kill may come at any size between 1 and 1.1.
void LvItem::EnableImgItemMove(bool on) {
  SceneObject& slot = fiItemState->object();
  tween::Kill(slot);
  slot.transform().setLocalScale(1.0f);
  if (on) tween::Scale(slot, kPulseScale, kPulseTime).Ease(Ease::InOutSine).Loops(kForever, Loop::BackAndForth);
  psWater->SetActive(on);
  goPoint->SetActive(on);
}

// Asks the save again instead of using the record from the last Refresh. The level is set before
// the event goes out, so that listeners find the new number.
void LvItem::OnBtnLv() {
  if (App::DataManager().Lv() < mLv) return App::TipManager().ShowMsg("关卡尚未解锁,请多多游戏哦");
  App::GameData().setLv(mLv);
  GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
}
