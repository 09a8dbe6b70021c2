/*
 * Declares the window of past withdrawals and the row that shows one of them; the window holds the
 * records, while a row holds only its labels.
 */
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class RecycledItem;
class RecyclingList;
class Text;
}  // namespace engine

/// One past withdrawal.
class UIRBWithdrawCashRecordItem final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIRBWithdrawCashRecordItem>& fields);

  void SetData(const DaxNative::Ads::TxRecordData& data);

 private:
  engine::Ref<engine::Text> txtTime, txtState, txtMoney;
};

/// The window that lists the past withdrawals.
class UIRBWithdrawCashRecord final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIRBWithdrawCashRecord>& fields);

  /// The list appears when the SDK has answered.
  void Open();
  void Close();

 private:
  void OnCreate() override;
  void ShowRecords();
  // Handed to the list as its source of rows; null for an index outside the records.
  engine::RecycledItem* RefreshItem(engine::RecyclingList& view, int index);
  void OnBtnClick(engine::SceneObject& trsTarget);

  engine::Ref<engine::SceneObject> goContent;
  engine::Ref<engine::SceneObject> goEmpty;
  engine::Ref<engine::RecyclingList> listView;
  // Replaced as a whole at each answer, just before the list learns the new count.
  std::vector<DaxNative::Ads::TxRecordData> mDataList;
  // True until the first answer has set up the list.
  bool isFrist = true;
};
