#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
struct Sprite;
}

class UIRollNumber;

/// The new user's red packet.
class UIFRBSupriceGain final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBSupriceGain>& fields);

  /// `rewardValue` counts coins; `callback` runs when the packet is taken.
  void Open(int rewardValue, engine::Callback<> callback);
  /// Fades the take button in. The template calls it.
  void ShowBtn();
  void Close();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  engine::Ref<UIRollNumber> rnGain;
  engine::Ref<UIRollNumber> rbGainTip;
  const engine::Sprite* spRB = nullptr;
  engine::Ref<engine::SceneObject> goBtn;
  engine::Callback<> onTaken;
};
