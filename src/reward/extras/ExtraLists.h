#pragma once

#include "reward/extras/CountdownList.h"

/// A chance on the turntable.
class UIFRBExtraWithdrawChanceItem final : public CountdownRow {
 private:
  void OnEnable() override;
  void OnDisable() override;
  /// The turntable has spent the chance that ends at that time.
  void FRBExtrawTurntableClose(std::int64_t time);
  void OnBtnClick(engine::SceneObject& trsTarget) override;
};

/// The chances that the player holds.
class UIFRBExtraWithdrawChanceRoot final : public CountdownList {
 public:
  /// Rebuilds the rows from the saved record.
  void Refresh();

 private:
  void Forget(std::int64_t timeEnd) override;
  void OnRowsGone() override;
};

/// An extra withdrawal. It is only shown: its button never withdraws.
class UIFRBExtraWithdrawItem final : public CountdownRow {
 public:
  static void Describe(engine::Fields<UIFRBExtraWithdrawItem>& fields);

  void Init(int coin, std::int64_t inTimeEnd);

 private:
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtWithdrawAmount;
};

/// The extra withdrawals that the player has accepted.
class UIFRBExtraWithdrawRoot final : public CountdownList {
 public:
  /// Rebuilds the rows from the saved record.
  void Refresh();

 private:
  void Forget(std::int64_t timeEnd) override;
};

/// How many games the next chance is away.
class UIFRBExtraWithdrawChanceNext final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIFRBExtraWithdrawChanceNext>& fields);

  void Refresh();

 private:
  engine::Ref<engine::Text> txtLeftGameTimes;
  engine::Ref<engine::Image> imgBar;
};
