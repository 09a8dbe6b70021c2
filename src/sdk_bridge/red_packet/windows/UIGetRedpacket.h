#pragma once

#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"

namespace DaxNative::RedPacket {

/// Offers a red packet, for free or for a video. Its close button comes late, and only for a player with some money.
class UIGetRedpacket final : public RedpacketWindow {
 public:
  static void Describe(engine::Fields<UIGetRedpacket>& fields);

  /// The callback hears true once the money has been collected, and false when the packet is given up.
  void Init(engine::Callback<bool> callback, const std::string& redPacketName, bool isFree);
  void OnClickX();
  void OnClickOpenHB();
  /// Gives the packet up, and tells the SDK that the player did.
  void Close();
  /// Gives the packet up without a word to the SDK.
  void AutoClose();
  void HideWindow();
  /// Counts the packet as turned down, and keeps the count.
  void GiveUpRedpacket();
  void SetUITxWinodow(bool /*state*/) {}

 private:
  static constexpr float kCloseButtonDelay = 3;

  void OnUpdate() override;
  /// What both buttons begin with. Only the first press of an opening counts, whichever button it is.
  bool AcceptPress();
  void OnVideoMoneyClose(bool succeed);
  void OnCollected();
  /// The free packet's money window has closed; a gift of nothing opened no packet.
  void OnGiftClose(bool isGift);

  engine::Ref<engine::SceneObject> Xobj;
  engine::Ref<engine::Text> redpacketNameText;
  bool showNativeAd = true;

  float _timer = kCloseButtonDelay;
  engine::Callback<bool> onWindowClose;
  bool isFreeOpen = false;
  bool hasClick = false;
};

}  // namespace DaxNative::RedPacket
