#pragma once

#include "engine/scene/Behaviour.h"

/// A window that opens and closes through the UIAlertOpen beside it, and hears its buttons in OnBtnClick.
class RewardDialog : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<RewardDialog>& fields);

  virtual void OnBtnClick(engine::SceneObject& /*trsTarget*/) {}

  static void PlayClick();

 protected:
  void OnCreate() override;

  /// Brings it to the front and pops it in.
  void OpenDialog();
  /// Pops it in where it stands among the windows, which may leave it behind others.
  void OpenDialogInPlace();
  /// Pops it out and then calls back.
  void CloseDialog(engine::Callback<> afterwards = {});
  /// From OpenDialog until CloseDialog, so not during the pop-out.
  bool isShowing() const { return mIsShowing; }

 private:
  bool mIsShowing = false;
};
