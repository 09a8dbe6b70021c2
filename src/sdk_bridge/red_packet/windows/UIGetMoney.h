#pragma once

#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"

class UIImageFlyTo;
class UIRollNumber;

namespace DaxNative::RedPacket {

/// Shows the money that a red packet held, and flies it to the balance when the player collects it.
class UIGetMoney final : public RedpacketWindow {
 public:
  static void Describe(engine::Fields<UIGetMoney>& fields);

  /// `current` is the gain and `total` the balance with it, in yuan.
  void Init(float current, float total, engine::Callback<> onClose, bool showCardAd);
  /// Only the first press of an opening counts.
  void OnClickBtn();

 private:
  engine::Routine RevealButton();
  engine::Routine Collect();

  engine::Ref<engine::Text> GetMoney_Txt;
  engine::Ref<engine::Text> NowMoney_Txt;
  engine::Ref<engine::Text> TxMoney_Txt;
  engine::Ref<UIImageFlyTo> _uIImageFlyTo;
  engine::Ref<engine::SceneObject> TxView;
  engine::Ref<engine::SceneObject> btnGrid;
  engine::Ref<UIRollNumber> TxMoney;

  engine::Callback<> onWindowClose;
  bool hasClick = false;
};

}  // namespace DaxNative::RedPacket
