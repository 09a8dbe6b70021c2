#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Shows the server balance, and leads to the withdraw window.
class UIFRBWithdrawTip final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBWithdrawTip>& fields);

  void Open();
  void Close() { CloseDialog(); }

 private:
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtCoin;
};
