#pragma once

#include "reward/withdraw/WithdrawPanel.h"

namespace engine {
class Image;
class LayoutElement;
}  // namespace engine
class UIFRBExtraWithdrawChanceNext;
class UIFRBExtraWithdrawChanceRoot;
class UIFRBExtraWithdrawRoot;

/// The panel of the server balance: its entries, the conditions of the selected one, and the time-limited extras.
class UIFWithdrawCashRoot final : public WithdrawPanel {
 public:
  using Entry = DaxNative::Ads::WithDrawJsonMissionFalseData;

  static void Describe(engine::Fields<UIFWithdrawCashRoot>& fields);

  void Open(bool isOpen) override;
  /// Selects the first entry.
  void RefreshList(const std::vector<Entry>& data);
  /// Null when nothing is selected.
  const Entry* GetSelectWithDrawData() const;
  /// Has an open withdraw tip for the server balance speak of this amount.
  static void CheckRefreshWithdrawCashTip(int cents);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Adds the listeners of the red-bag bus, or removes them.
  void SetListening(bool isOn);

  void ShowBalance() override;
  void FRB_Refresh() { RefreshBalance(); }
  void RefreshBtnAd();
  void RefreshExtraInfo();
  void RefreshExtraWithdrawRoot();
  /// The layout follows its content by itself.
  void RefreshContent() {}
  void RefreshCondition();
  void ShowProgress(const Entry& entry);

  void BtnWithdrawCash();
  void BtnAd() override;
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::LayoutElement> withdrawBtnRoot;
  engine::Ref<engine::Text> txtWithdrawValue;
  /// While the balance is short.
  engine::Ref<engine::SceneObject> goRuleOne;
  engine::Ref<engine::Text> txtWithdrawTip;
  /// Once it is there: the progress, with the login days (two) or the level (three).
  engine::Ref<engine::SceneObject> goRuleRoot, goRuleTwo, goRuleThree;
  engine::Ref<engine::Text> txtLoginDays, txtLv, txtWithdrawPg;
  engine::Ref<engine::Image> imgPg;
  engine::Ref<UIFRBExtraWithdrawRoot> trsExtraWithdrawRoot;
  engine::Ref<UIFRBExtraWithdrawChanceRoot> trsExtraWithdrawChanceRoot;
  engine::Ref<UIFRBExtraWithdrawChanceNext> trsExtraWithdrawChanceNext;
};
