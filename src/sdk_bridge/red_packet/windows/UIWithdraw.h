#pragma once

#include "sdk_bridge/red_packet/windows/RedpacketWindow.h"
#include "widgets/buttons/UIBaseTab.h"

namespace engine {
class Toggle;
}

namespace DaxNative::RedPacket {

/// The module's withdraw window. It asks the SDK for no withdrawal: each of its answers is an `OnShowRPTips` event.
class UIWithdraw final : public RedpacketWindow {
 public:
  static void Describe(engine::Fields<UIWithdraw>& fields);

  /// The callback runs when the window has gone.
  void Init(engine::Callback<> closeCallback);
  void Close();
  /// "agreement", "privacy", "close", "record" or "withdraw".
  void OnButtonDown(const std::string& type);

 private:
  engine::Ref<engine::SceneObject> moneyLayout;
  engine::Ref<engine::Toggle> userRuleToggle;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Text> idText;

  engine::Callback<> onWindowClose;
};

/// The amounts to choose from. Each tab has its label as first child and a badge as second.
class UIMoneySelectionTab final : public UIBaseTab {
 public:
  static void Describe(engine::Fields<UIMoneySelectionTab>& fields);

  void UpdateTabState(engine::SceneObject& obj, bool isSelected) override;

 private:
  void OnCreate() override;

  int selectionIndex = 0;
};

}  // namespace DaxNative::RedPacket
