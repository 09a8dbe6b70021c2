#pragma once

#include <string>
#include <string_view>

#include "reward/dialogs/RewardDialog.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class Text;
}

/// Tells what is missing for an amount, and offers a video: one that earns more or, once nothing is missing, the one
/// that withdraws.
class UIRBWithdrawCashTip final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBWithdrawCashTip>& fields);

  /// Has the tip speak of another amount, if it is open for the real balance or else for the server's.
  static void FollowAmount(bool isReal, int cents);

  void Open(const DaxNative::Ads::WithDrawJsonMissionData& item);
  void Open(const DaxNative::Ads::WithDrawJsonMissionFalseData& entry);
  void Close() { CloseDialog(); }

 private:
  struct Advice {
    std::string message;
    std::string_view caption;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isBalanceShort() const;
  /// The balance is there and, for the server's special entry, its videos have been watched.
  bool isWithdrawVideoDue() const;
  Advice Advise() const;
  void RefreshMsgTip();
  void AdSucc() { RefreshMsgTip(); }
  void WithDraw_Succ() { Close(); }
  void BtnAd();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtBtn;
  engine::Ref<engine::SceneObject> btnAd;
  engine::Ref<engine::SceneObject> btnConfirm;
  /// It is about the real balance, and not about `withDrawData`.
  bool isTrue = true;
  /// The coins that the amount takes.
  int coin = 0;
  DaxNative::Ads::WithDrawJsonMissionFalseData withDrawData;
};
