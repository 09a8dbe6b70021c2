#pragma once

#include "reward/withdraw/WithdrawPanel.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

/// The real balance's panel with four tiers, whose rate grows with the user's level. The first withdraws the whole
/// balance; the others only tell what they ask.
class UIWithdrawCashRoot final : public RealWithdrawPanel {
 public:
  static void Describe(engine::Fields<UIWithdrawCashRoot>& fields);

  void Open(bool isOpen) override;

 private:
  void OnCreate() override;

  void ShowBalance() override;
  /// Shows how far the user is from a tier.
  void RefreshSelectPg(int index);
  void OnToggle(engine::Toggle& tg);
  void BtnWithdrawCash();
  void BtnAd() override;
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<UIRollNumber> rnBalanceCoin;
  engine::Ref<engine::SceneObject> goExtraWithdrawItemRoot;
  engine::Ref<engine::Text> txtMoney, txtMoney1, txtMoney2, txtMoney3;
  engine::Ref<engine::Text> txtRoleLvLimit, txtRate, txtRatePg;
  engine::Ref<engine::Text> txtTip;
  engine::Ref<engine::Image> imgBar;
};

/// Explains the tiers.
class UIWithdrawRateRule final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIWithdrawRateRule>& fields);

  void Open();
  void Close();

 private:
  void OnCreate() override;
  void OnBtnClick(engine::SceneObject& trsTarget);
};
