#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Tells the player how few games remain to the next extra-withdraw chance.
class UIFRBLuckTip final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBLuckTip>& fields);

  void Open();
  void Close() { CloseDialog(); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  engine::Ref<engine::Text> txtDiffDesc;
  engine::Ref<engine::Text> txtTime;
};
