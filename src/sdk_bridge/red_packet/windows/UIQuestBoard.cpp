/*
 * Lists the quests as cells whose position among their siblings is the quest id, and acts on a
 * touch by the quest's state. An unreached quest closes the board and may open the window that
 * helps; a claimable one plays a money video, and its step is taken only after the money window
 * has closed. Refresh redraws from the manager's lists, so it must run after any change to the
 * counters. The record is also saved whenever the board is disabled.
 */
#include "sdk_bridge/red_packet/windows/UIQuestBoard.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/AudioManager.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "widgets/index/UIFrameIndex.h"
#include "widgets/waves/BhvSine.h"

namespace DaxNative::RedPacket {

using namespace engine;
using namespace RBSDKWrapper;
using namespace RedpacketConfig;

namespace {

void PlayClick() { AudioManager::Instance().Play("click"); }

}  // namespace

void UIQuestBoard::Describe(Fields<UIQuestBoard>& fields) {
  fields.Add("layout", &UIQuestBoard::layout)
      .Add("layoutCell", &UIQuestBoard::layoutCell)
      .Method("OnButtonDown", &UIQuestBoard::OnButtonDown)
      .Method("TestIII", &UIQuestBoard::TestIII);
}

void UIQuestBoard::Init() {
  PopIn();
  Refresh();
  Report("renwu");
}

void UIQuestBoard::OnDisable() { RedpacketManager::Instance().SaveData(); }

void UIQuestBoard::FillChildren(int total) {
  // Only the missing cells are made, so repeated refreshes add no second click handler to a cell.
  while (layout->childCount() < total) {
    SceneObject& cell = layoutCell->Clone(layout);
    cell.transform().setLocalScale(1);
    cell.GetInChildren<BhvSine>()->setEnabled(false);
    // The position is read at the time of the click, not stored when the cell is made.
    cell.GetInChildren<Button>()->onClick.Add({this, [this, cell = Ref(cell)] { OnTouchCell(cell->siblingIndex()); }});
  }
}

void UIQuestBoard::Refresh() {
  FillChildren(Quests.size());
  for (int index = 0; index < layout->childCount(); ++index) {
    SceneObject& cell = *layout->Child(index);
    // The bounds test must come first, as it guards the indexing behind it. A disabled quest keeps
    // a hidden cell, so that the positions after it still match their ids.
    cell.SetActive(index < std::ssize(Quests) && Quests[index].enableQuest);
    if (cell.activeSelf()) ShowQuest(cell, Quests[index]);
  }
  Raise(RBEvents::OnQuestRefresh);
}

void UIQuestBoard::ShowQuest(SceneObject& cell, const QuestData& quest) {
  const RedpacketManager& manager = RedpacketManager::Instance();
  const int target = manager.GetQuestTotalList()[quest.id];
  const int value = manager.GetQuestValueList()[quest.id];
  const bool isClaimable = manager.IsQuestClaimable(quest.id);

  Write(cell, "TextTitle", ReplaceAll(std::string(quest.description), "{x}", std::to_string(target)));
  Write(cell, "TextProgress", fmt::format("{0}/{1}", value, target));
  Write(cell, "TextReward", std::string(quest.rewardString));
  // Both sides become float, since 1 of 3 in whole numbers would leave the bar empty.
  cell.Find("BarProgress")->Get<Image>()->setFillAmount(static_cast<float>(value) / static_cast<float>(target));
  cell.Find("Button")->Get<UIFrameIndex>()->setIndex(isClaimable);
  // With a target of 5, a value of 2 offers to go and do it, a value of 5 offers the claim, and a
  // value of 5 with no step left reads as done.
  Write(cell, "Button", value < target ? "去完成" : isClaimable ? "领取" : "已完成");

  BhvSine& wave = *cell.GetInChildren<BhvSine>();
  // Back to full size first, so that a button whose wave is switched off does not rest at some
  // other scale.
  wave.transform().setLocalScale(1);
  wave.setEnabled(isClaimable);
}

void UIQuestBoard::OnTouchCell(int index) {
  PlayClick();
  RedpacketManager& manager = RedpacketManager::Instance();
  // Both lists are built anew for each touch, and `at` throws on a position that is no quest.
  if (manager.GetQuestValueList().at(index) < manager.GetQuestTotalList().at(index)) {
    LeaveFor(index);
  } else if (manager.IsCompleteQuest(index)) {
    return;
  } else {
    // Only starts the video. The event and the save below may run before it is answered; the
    // claimed step is saved by the money window after its callback.
    Claim(index);
  }
  Raise(RBEvents::OnQuestRefresh);
  manager.SaveData();
}

void UIQuestBoard::LeaveFor(int questId) {
  PlayClick();
  // Closes before the next window opens, so that the new one ends up in front. For quests other
  // than these two, closing is all that happens.
  Close();
  if (questId == kWithdrawQuest) RedpacketManager::Instance().ShowWithdraw();
  if (questId == kSignQuest) RedpacketManager::Instance().ShowDailyBoard();
}

void UIQuestBoard::Claim(int questId) {
  Report("lingqu");
  const auto onMoneyClose = [this, questId](bool succeed) {
    if (!succeed) return;
    // Checked again here, because the quest may have changed while the video and the money window
    // were up.
    if (!RedpacketManager::Instance().CompleteQuest(questId)) return Log("已经无法领取奖励了");
    Refresh();
  };
  RedpacketManager::Instance().ShowMoneyVideo({this, onMoneyClose});
}

void UIQuestBoard::OnButtonDown(const std::string& type) {
  if (type != "close") return;
  PlayClick();
  Close();
}

void UIQuestBoard::TestIII() {
  RedpacketData& data = RedpacketManager::redpacketData();
  // One minute in the play-time quest, which counts in whole minutes.
  data.todayPlaySeconds += 60;
  ++data.todayPassLevel;
  ++data.todayOpenRedpacket;
  ++data.todayBuyItem;
  Refresh();
}

}  // namespace DaxNative::RedPacket
