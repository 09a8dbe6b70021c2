/*
 * Offers one packet and passes its outcome to the callback given to Init. Turning it down counts
 * and saves that, then answers false. Opening it asks the manager for a gift or a video; this
 * window hides before the money window appears, and answers true when that one closes. hasClick
 * lets one button through per opening, and IsRedpacketShow is true from Init until HideWindow.
 */
#include "sdk_bridge/red_packet/windows/UIGetRedpacket.h"

#include <utility>

#include "engine/ui/Text.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"

namespace DaxNative::RedPacket {

using namespace engine;
using namespace RBSDKWrapper;
using Ads::RPAdManagerWrapper;

void UIGetRedpacket::Describe(Fields<UIGetRedpacket>& fields) {
  fields.Add("Xobj", &UIGetRedpacket::Xobj)
      .Add("redpacketNameText", &UIGetRedpacket::redpacketNameText)
      .Add("showNativeAd", &UIGetRedpacket::showNativeAd)
      .Method("OnClickX", &UIGetRedpacket::OnClickX)
      .Method("OnClickOpenHB", &UIGetRedpacket::OnClickOpenHB);
}

void UIGetRedpacket::Init(Callback<bool> callback, const std::string& redPacketName, bool isFree) {
  onWindowClose = std::move(callback);
  isFreeOpen = isFree;
  hasClick = false;
  RedpacketManager::Instance().IsRedpacketShow = true;
  Xobj->SetActive(false);
  _timer = kCloseButtonDelay;
  redpacketNameText->setText(redPacketName);
  PopIn();
}

void UIGetRedpacket::OnUpdate() {
  // Once the timer has run out, this return keeps the check below from running again. The balance
  // is thus looked at a single time, when the delay ends, and must be above the threshold, not
  // equal to it.
  if (_timer <= 0) return;
  _timer -= Time().delta();
  if (_timer <= 0) Xobj->SetActive(RPAdManagerWrapper::Instance().GetTotal() > RedpacketConfig::MoneyFirstCheck);
}

bool UIGetRedpacket::AcceptPress() {
  if (std::exchange(hasClick, true)) return false;
  if (showNativeAd) RPAdManagerWrapper::Instance().CloseHbNativeAd();
  return true;
}

void UIGetRedpacket::OnClickX() {
  if (!AcceptPress()) return;
  // Set before GiveUpRedpacket, which saves the record. Turning a packet down ends the
  // first-packet state just as opening one does.
  RedpacketManager::redpacketData().hasGetFirstBigRedpacket = true;
  GiveUpRedpacket();
  Close();
}

void UIGetRedpacket::OnClickOpenHB() {
  if (!AcceptPress()) return;
  // Handed over to run once the video has succeeded or the gift has been answered. Until then this
  // window stays up.
  const Callback<> hide{this, &UIGetRedpacket::HideWindow};
  if (isFreeOpen) {
    RedpacketManager::Instance().ShowMoneyGet({this, &UIGetRedpacket::OnGiftClose}, hide, false);
  } else {
    RedpacketManager::Instance().ShowMoneyVideo({this, &UIGetRedpacket::OnVideoMoneyClose}, hide);
  }
}

void UIGetRedpacket::OnVideoMoneyClose(bool succeed) {
  // After a failed video `hide` has not run, so AutoClose must still take the window away.
  if (!succeed) return AutoClose();
  Log("红包-看视频得钱");
  OnCollected();
}

void UIGetRedpacket::OnGiftClose(bool isGift) {
  // `hide` has already run for a gift, so only the answer is left to give. AutoClose would raise
  // the give-up event and pop the window out a second time.
  if (!isGift) return onWindowClose(false);
  OnCollected();
}

// Does not save: it runs inside the money window's close callback, and that window saves right
// after it. The callback comes last, so that it sees the new counts.
void UIGetRedpacket::OnCollected() {
  Report("openhb");
  RedpacketData& data = RedpacketManager::redpacketData();
  data.hasGetFirstBigRedpacket = true;
  ++data.todayOpenRedpacket;
  onWindowClose(true);
}

void UIGetRedpacket::GiveUpRedpacket() {
  ++RedpacketManager::redpacketData().redpacketCount;
  RedpacketManager::Instance().SaveData();
  Raise(RBEvents::ClickCloseHb);
}

void UIGetRedpacket::Close() {
  Report("closehb");
  AutoClose();
  RPAdManagerWrapper::Instance().SendHbCloseMessage();
}

void UIGetRedpacket::AutoClose() {
  Raise(RBEvents::GiveUpRedpacket);
  // Hidden before the answer is given. A callback that offers the next packet sets IsRedpacketShow
  // again, and a later HideWindow would clear it and close the new offer.
  HideWindow();
  onWindowClose(false);
}

void UIGetRedpacket::HideWindow() {
  RedpacketManager::Instance().IsRedpacketShow = false;
  PopOut();
}

}  // namespace DaxNative::RedPacket
