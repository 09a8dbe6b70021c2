/*
 * Shows the player's id and balance with a row of amounts to choose from, and answers the buttons
 * by opening a page, raising a tip or closing. The first class is the window; the second is the
 * tab row, which labels its children from the amount table and remembers the position of the
 * chosen one. The two share no state in this code. Id and balance are read from the SDK at each
 * Init, so they do not change while the window stays open.
 */
#include "sdk_bridge/red_packet/windows/UIWithdraw.h"

#include <fmt/format.h>

#include "engine/host/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/text/StringTool.h"
#include "foundation/windows/UIManager.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/RedpacketConfig.h"
#include "widgets/index/UIFrameIndex.h"

namespace DaxNative::RedPacket {

using namespace engine;
using namespace RBSDKWrapper;
using Ads::RPAdManagerWrapper;

namespace {

// Matched to the tabs by position, so the row may have at most four children.
constexpr std::array kAmounts{100, 200, 300, 500};  // yuan
constexpr float kCloseLockTime = 0.2f;

// Goes out as an event with the text attached, so a listener has to be present for the tip to be
// seen.
void ShowTip(std::string_view tip) { DaxEvents::GlobalEvent::Dispatcher(RBEvents::OnShowRPTips, tip); }

}  // namespace

void UIWithdraw::Describe(Fields<UIWithdraw>& fields) {
  fields.Add("moneyLayout", &UIWithdraw::moneyLayout)
      .Add("userRuleToggle", &UIWithdraw::userRuleToggle)
      .Add("moneyText", &UIWithdraw::moneyText)
      .Add("idText", &UIWithdraw::idText)
      .Method("OnButtonDown", &UIWithdraw::OnButtonDown);
}

void UIWithdraw::Init(Callback<> closeCallback) {
  onWindowClose = std::move(closeCallback);
  idText->setText("ID:" + RPAdManagerWrapper::Instance().GetUid());
  // Two decimals, so a balance of 12.5 reads 12.50.
  moneyText->setText(DaxUtils::StringTool::Fixed(RPAdManagerWrapper::Instance().GetTotal(), 2));
  PopIn();
  Report("tixian");
}

void UIWithdraw::OnButtonDown(const std::string& type) {
  if (type == "agreement") {
    Single<Platform>().OpenPage(RedpacketConfig::URL_User_Agreement);
  } else if (type == "privacy") {
    Single<Platform>().OpenPage(RedpacketConfig::URL_Privacy_Policy);
  } else if (type == "close") {
    Close();
  } else if (type == "record") {
    ShowTip("暂无提现记录");
  } else if (type == "withdraw") {
    ShowTip(userRuleToggle->isOn() ? "账户余额不足，提现失败" : "请阅读并同意用户协议，才能提现");
  }
}

void UIWithdraw::Close() {
  Raise(RBEvents::OnWindowClose);
  // Keeps a quick second press from running Close again. It needs a UIManager, the same one that
  // opened this window.
  UIManager::Instance()->LockUserTouch(kCloseLockTime);
  // The callback goes to the animation and runs once the window is gone, not at the press.
  PopOut(onWindowClose);
}

void UIMoneySelectionTab::Describe(Fields<UIMoneySelectionTab>& fields) {
  // The base tab's fields are registered along with this one, so both can be set from the scene.
  fields.Inherit<UIBaseTab>().Add("selectionIndex", &UIMoneySelectionTab::selectionIndex);
}

void UIMoneySelectionTab::OnCreate() {
  for (int place = 0; place < object().childCount(); ++place) {
    SceneObject& tab = *object().Child(place);
    // Each tab needs its label as child 0 and a marker as child 1. The third tab, place 2, reads
    // 300元, and the marker shows on the first tab alone.
    tab.Child(0)->Get<Text>()->setText(fmt::format("{}元", kAmounts.at(place)));
    tab.Child(1)->SetActive(place == 0);
  }
  Init();
}

void UIMoneySelectionTab::UpdateTabState(SceneObject& obj, bool isSelected) {
  obj.Get<UIFrameIndex>()->setIndex(isSelected);
  // Only a selection writes the index, so the tab being deselected cannot overwrite it, whichever
  // is updated first. Choosing the third tab stores 2, the place of 300 in the table.
  if (isSelected) selectionIndex = obj.siblingIndex();
}

}  // namespace DaxNative::RedPacket
