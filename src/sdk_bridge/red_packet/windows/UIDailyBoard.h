#pragma once

#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"

namespace engine {
class Button;
}

namespace DaxNative::RedPacket {

/// The seven-day sign-in. A day costs one money video, and counts once its money has been collected.
class UIDailyBoard final : public RedpacketWindow {
 public:
  static void Describe(engine::Fields<UIDailyBoard>& fields);

  void Init();
  void Refresh();
  void SignDay();
  /// "sign" or "close".
  void OnButtonDown(const std::string& type);

 private:
  void OnMoneyClose(bool succeed);

  engine::Ref<engine::SceneObject> layout;
  engine::Ref<engine::Button> signButton;
  engine::Ref<engine::Text> signAmountText;
};

}  // namespace DaxNative::RedPacket
