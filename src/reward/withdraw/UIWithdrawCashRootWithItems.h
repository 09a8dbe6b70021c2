#pragma once

#include "reward/withdraw/WithdrawPanel.h"

/// The real balance's panel that lists the SDK's amounts. They are withdrawn from the smallest upwards.
class UIWithdrawCashRootWithItems final : public RealWithdrawPanel {
 public:
  static void Describe(engine::Fields<UIWithdrawCashRootWithItems>& fields);

  void Open(bool isOpen) override;
  /// Selects the first amount that can still be withdrawn today.
  void RefreshList(const std::vector<DaxNative::Ads::WithDrawJsonMissionData>& data) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowBalance() override;
  void RefreshBtnAd();
  void BtnWithdrawCash();
  void BtnAd() override;
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::SceneObject> btnWithdrawCash;
};
