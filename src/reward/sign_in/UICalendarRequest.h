#pragma once

#include "reward/dialogs/RewardDialog.h"

/// Explains why the game would like to use the calendar; closing it has the SDK ask for the permission.
class UICalendarRequest final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UICalendarRequest>& fields);

  void Open() { OpenDialog(); }
  void Close();
  void OnBtnClick(engine::SceneObject& trsTarget) override;
};
