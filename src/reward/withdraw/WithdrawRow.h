#pragma once

#include "engine/scene/Behaviour.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

/// An amount to choose in a withdraw panel. Its object carries the toggle that selects it.
class WithdrawRow : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<WithdrawRow>& fields);

  engine::Toggle& toggle() const;
  /// A gray row cannot be chosen. Any other shows its amount in white until its toggle next changes.
  void GrayState(bool isGray);
  /// Colours the amount so that it reads on the row's ground, selected or not. The row's template calls it whenever
  /// the toggle changes.
  void RefrshColor();

 protected:
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Text> txtLeftTip;
  engine::Ref<engine::SceneObject> goRemainTimesRoot;

 private:
  engine::Color selectedColor;
  engine::Color idleColor;
  engine::Color grayColor;
};

/// An amount of the real balance.
class UIWithdrawCashItem final : public WithdrawRow {
 public:
  void Init(const DaxNative::Ads::WithDrawJsonMissionData& inData);

  DaxNative::Ads::WithDrawJsonMissionData data;
};

/// An amount of the server balance.
class UIFRBWithdrawCashItem final : public WithdrawRow {
 public:
  static void Describe(engine::Fields<UIFRBWithdrawCashItem>& fields);

  /// The special entry shows its cents; the others are whole yuan.
  void Init(const DaxNative::Ads::WithDrawJsonMissionFalseData& inData, bool isSpecial);

  DaxNative::Ads::WithDrawJsonMissionFalseData data;

 private:
  void OnToggleClick(bool isOn);
};
