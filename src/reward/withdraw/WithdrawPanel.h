#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class Text;
}
class UIRollNumber;

/// What the panels of the withdraw window have in common: a balance, amounts to choose from, and a button that earns
/// more with a video.
class WithdrawPanel : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<WithdrawPanel>& fields);

  /// Hides the panel, or readies it for the data that the window has asked for.
  virtual void Open(bool isOpen) = 0;
  /// Does nothing while the panel is hidden.
  void RefreshBalance();
  /// The shown row whose toggle is on; null when there is none.
  engine::SceneObject* GetSelectItem() const;

 protected:
  static constexpr std::string_view kSmallerAmountFirst = "请先提现上一档次额度!";

  void OnCreate() override;
  virtual void ShowBalance() = 0;
  virtual void BtnAd() = 0;
  virtual void OnBtnClick(engine::SceneObject& trsTarget) = 0;

  /// Shows that many rows, copying `goItem` as needed, and hides the rest.
  void ShowRows(int count);
  template <class Row>
  Row* SelectedRow() const {
    const engine::SceneObject* row = GetSelectItem();
    return row ? row->Get<Row>() : nullptr;
  }

  static bool HasVideosLeft();
  /// The same, but it tells the player when there are none.
  static bool CheckVideosLeft();
  /// Asks for a red-bag video, and reports the click on `btnAd` as `caseType`.
  void EarnByVideo(bool isForce, int dotType, std::string_view caseType);

  /// Where coins fly to while the window is open.
  engine::Ref<engine::SceneObject> trsRedBag;
  engine::Ref<UIRollNumber> rnBalanceMoney;
  engine::Ref<engine::SceneObject> goContent;
  engine::Ref<engine::SceneObject> goBalanceRoot;
  engine::Ref<engine::SceneObject> btnAd;

 private:
  engine::Ref<engine::SceneObject> goItem;
  engine::Ref<engine::Text> txtRoleLv;
};

/// A panel for the real balance. The window shows one of the two there are.
class RealWithdrawPanel : public WithdrawPanel {
 public:
  /// Shows the SDK's real items, if the panel lists any.
  virtual void RefreshList(const std::vector<DaxNative::Ads::WithDrawJsonMissionData>& /*data*/) {}
  /// Null when nothing is selected.
  const DaxNative::Ads::WithDrawJsonMissionData* GetSelectWithDrawData() const;
  /// Has an open withdraw tip for the real balance speak of this amount.
  static void CheckRefreshWithdrawCashTip(int cents);

 protected:
  void OnCreate() override;
  /// While enabled, it reads the balance again whenever the HUD does.
  void OnEnable() override;
  void OnDisable() override;
  void RB_Refresh() { RefreshBalance(); }
  /// The real balance, where a part of a cent counts as one so that it never shows as nothing.
  static int ShownCoins();
};
