#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine
class RealWithdrawPanel;
class UIFWithdrawCashRoot;
class UIWithdrawCashRoot;
class UIWithdrawCashRootWithItems;

/// The window in which red-bag money is withdrawn: a panel for the real balance above one for the server's. The panels
/// ask for the withdraw video; when that has paid, the window sends the withdrawal, and the hub tells its outcome.
class UIRBWithdrawCash final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIRBWithdrawCash>& fields);

  /// With `isRunTurntable`, the turntable opens above it.
  void Open(bool isRunTurntable);
  void Close();
  /// Fetches the records, then the items, and then fills the panels.
  void RefreshData();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Adds the listeners of the red-bag bus, or removes them.
  void SetListening(bool isOn);

  RealWithdrawPanel& realPanel() const;
  void SetGameIntroByMinWithdraw();
  engine::Routine DeltaCloseAd();
  void RequestItems();
  void FillPanels();
  void RefreshFalseList();
  /// The layout follows its content by itself.
  void RefreshContent() {}

  void ADShow_RedBag();
  void WithdrawRealItem();
  void WithdrawWholeBalance();
  void WithdrawServerEntry();

  void WithdDrawAlert_Close() { Close(); }
  void BtnClose();
  void BtnRecord();

  engine::Ref<UIWithdrawCashRootWithItems> uIWithdrawCashRootWithItems;
  engine::Ref<UIWithdrawCashRoot> uIWithdrawCashRoot;
  engine::Ref<UIFWithdrawCashRoot> uIFWithdrawCashRoot;
  engine::Ref<engine::Text> txtGameIntro;
  engine::Ref<engine::ScrollView> page;
  // The hub's switches, as they were when the window came up.
  bool isTrueOpen = true;
  bool isFalseOpen = true;
  bool isOwnWithdrawItems = true;
};
