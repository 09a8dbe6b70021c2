#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}

/// Celebrates a withdrawal, with a share button and the support contact.
class UIRBWithdrawCashSuccAlert final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBWithdrawCashSuccAlert>& fields);

  void Open(int cents);
  void Close() { CloseDialog(); }

 private:
  /// The contact is for players who have withdrawn a yuan at once. The template's animation calls this.
  void ShowQQ();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtQQ;
  engine::Ref<engine::SceneObject> goQQRoot;
  int mCents = 0;
};
