#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
struct Sprite;
}  // namespace engine

/// The prize of a spin: whatever the server pays when this window asks.
class UIFRBExtraGainRB final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBExtraGainRB>& fields);

  /// The amount stays empty until the server has answered. A prize that it refuses closes the window at once, with
  /// no coins, and `refused` is told so that the spin can be given back.
  void Open(engine::Callback<> refused = {});
  /// Flies the coins to the server balance.
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFRBExtraGainRB();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  engine::Ref<engine::Text> txtRB;
  engine::Ref<engine::Text> txtNeedGameTimes;
  const engine::Sprite* spFRB = nullptr;
  engine::Callback<> onRefused;
};
