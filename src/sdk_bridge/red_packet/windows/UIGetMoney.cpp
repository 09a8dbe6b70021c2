/*
 * Shows a gain, and moves it into the displayed balance when the player presses the button. Init
 * fills the labels and starts a routine that reveals the button after a delay; the press starts
 * Collect, which waits out the coins and the rolling number before it tells the opener, saves and
 * leaves. The window is used again for later gains, so Init has to reset what an earlier opening
 * left behind.
 */
#include "sdk_bridge/red_packet/windows/UIGetMoney.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "widgets/animation/UIImageFlyTo.h"
#include "widgets/labels/UIRollNumber.h"

namespace DaxNative::RedPacket {

using namespace engine;
using Ads::RPAdManagerWrapper;
using DaxUtils::StringTool::Fixed;

namespace {

constexpr float kGoal = RedpacketConfig::TotalMoneyMax;
constexpr float kOneCent = 0.01f;
constexpr int kNativeAdMargin = 50;
constexpr float kButtonDelay = 1;
constexpr float kButtonFadeTime = 0.5f;
constexpr int kCoinCount = 10;
constexpr float kFlyTime = 1;
constexpr float kRollTime = 1;

}  // namespace

void UIGetMoney::Describe(Fields<UIGetMoney>& fields) {
  fields.Add("GetMoney_Txt", &UIGetMoney::GetMoney_Txt)
      .Add("NowMoney_Txt", &UIGetMoney::NowMoney_Txt)
      .Add("TxMoney_Txt", &UIGetMoney::TxMoney_Txt)
      .Add("_uIImageFlyTo", &UIGetMoney::_uIImageFlyTo)
      .Add("TxView", &UIGetMoney::TxView, "the balance that the coins fly to")
      .Add("btnGrid", &UIGetMoney::btnGrid)
      .Add("TxMoney", &UIGetMoney::TxMoney)
      .Method("OnClickBtn", &UIGetMoney::OnClickBtn);
}

void UIGetMoney::Init(float current, float total, Callback<> onClose, bool) {
  hasClick = false;
  onWindowClose = std::move(onClose);
  btnGrid->SetActive(false);
  GetMoney_Txt->setText(Fixed(current, 2) + "<size=99>元</size>");
  NowMoney_Txt->setText("当前金额: " + Fixed(total, 2) + "元");
  // The shortfall is held between one cent and the whole goal. If the goal were 200, a total of
  // 150.5 would read 49.50, and a total of 200 or more would read 0.01.
  TxMoney_Txt->setText("还差" + Fixed(std::clamp(kGoal - total, kOneCent, kGoal), 2) + "元可提现");
  // Starts at the balance before the gain: a total of 10.5 with a gain of 0.5 begins at 10, and
  // Collect rolls it up.
  TxMoney->ForceSetValue(total - current);
  PopIn();
  RPAdManagerWrapper::Instance().ShowHbNativeAd(kNativeAdMargin);
  StartRoutine(RevealButton());
}

Routine UIGetMoney::RevealButton() {
  co_await Seconds(kButtonDelay);
  btnGrid->SetActive(true);
  CanvasGroup& group = btnGrid->GetOrAdd<CanvasGroup>();
  // An earlier opening left the group opaque, so the fade needs a fresh start from 0.
  group.setAlpha(0);
  tween::Fade(group, 1, kButtonFadeTime);
}

void UIGetMoney::OnClickBtn() {
  // The flag is set before the routine starts, so one opening runs Collect, and with it the
  // callback, no more than once.
  if (!std::exchange(hasClick, true)) StartRoutine(Collect());
}

Routine UIGetMoney::Collect() {
  _uIImageFlyTo->Emit(kCoinCount, 0);
  TxView->SetActive(true);
  co_await Seconds(kFlyTime);

  // Read afresh from the SDK, as the balance may have moved since Init was given its total.
  RedpacketManager::redpacketData().money = RPAdManagerWrapper::Instance().GetTotal();
  TxMoney->ScrollTo(RedpacketManager::redpacketData().money);
  co_await Seconds(kRollTime);

  RPAdManagerWrapper::Instance().CloseHbNativeAd();
  onWindowClose();
  RedpacketManager::Instance().SaveData();  // after the close, which may have counted an opened packet or a quest
  Raise(RBSDKWrapper::RBEvents::OnWindowClose);
  PopOut();
}

}  // namespace DaxNative::RedPacket
