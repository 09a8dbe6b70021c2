#pragma once

#include <string_view>

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}  // namespace engine

/// A dialog about the player's login, with one thing to say and no choice to make.
class LoginAlert : public RewardDialog {
 public:
  static void Describe(engine::Fields<LoginAlert>& fields);

  void Close();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 protected:
  void Show(std::string_view msgTip);
  /// Forgets the login and ends the game scene.
  static void ReturnToLogin();

 private:
  virtual bool IsClosedBy(std::string_view button) const = 0;
  virtual void OnClosed() {}

  engine::Ref<engine::Text> txtInfo;
};

/// On the loading screen: why the login failed.
class UILoginFailAlert final : public LoginAlert {
 public:
  void Open(std::string_view msgTip) { Show(msgTip); }

 private:
  bool IsClosedBy(std::string_view button) const override {
    return button == "btnBack" || button == "btnClose" || button == "btnSure";
  }
};

/// In the game: the SDK wants a new login.
class UIReloginAlert final : public LoginAlert {
 public:
  void Open(std::string_view msgTip) { Show(msgTip); }

 private:
  bool IsClosedBy(std::string_view button) const override { return button == "btnBack" || button == "btnClose"; }
  void OnClosed() override { ReturnToLogin(); }
};

/// In the game: the SDK has ended the login on this device.
class UIRBIIIegalDeviceTips final : public LoginAlert {
 public:
  void Open();

 private:
  bool IsClosedBy(std::string_view button) const override { return button == "btnSure"; }
  void OnClosed() override { ReturnToLogin(); }
};
