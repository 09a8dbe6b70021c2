#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Offers an extra withdrawal. One that is accepted is listed in the server panel until its time runs out.
class UIFRBWithdrawNotice final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBWithdrawNotice>& fields);

  /// Draws a new amount.
  void Open();
  void Close(bool isWithdraw);

 private:
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtWithdrawAmount;
  engine::Ref<engine::Text> txtNeedGameTimes;
  int mExtraCoin = 0;
};
