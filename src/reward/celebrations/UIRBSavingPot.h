#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// The saving pot: counts up the coins that wait for tomorrow.
class UIRBSavingPot final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBSavingPot>& fields);

  void Open();
  void Close() { CloseDialog(); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  engine::Routine CountUp();

  engine::Ref<engine::Text> txtMoney;
  engine::Ref<engine::Text> txtRMB;
};
