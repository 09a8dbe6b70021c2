#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
struct Sprite;
}  // namespace engine

class UIApkLoad;
class UIRollNumber;

/// Shows what videos have paid into the real and the server balance, and sends the coins there when they are taken.
/// One showing gathers every payout that arrives while it is open.
class UIRBGainRedBag final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBGainRedBag>& fields);

  /// Opens with the last real payout, or with the last one of the server.
  void Open(bool isTrue);
  /// Adds the last real payout.
  void RefreshTrueData();
  /// Adds the last server payout.
  void RefreshFalseData();
  void RefreshData();
  /// Flies the coins; `callback` runs after the pop-out.
  void Close(engine::Callback<> callback);
  /// Celebrates, once for each save, that the balance allows a withdrawal.
  void CheckFirstWithdrawState();

  /// Whether the SDK still grants a video that doubles the reward.
  static bool isShowDoubleAdReward();
  void BtnAd();
  /// Fills the strip of promoted apps, in the build that has it.
  void RefreshRecommendApk();
  void RefreshCardAdNativeAd();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine Celebrate();
  void AddRealPayout();
  void FlyCoins();
  int FirstWithdrawThreshold() const;

  engine::Ref<engine::SceneObject> trsGain;
  engine::Ref<UIRollNumber> txtGain;
  engine::Ref<engine::SceneObject> goWithdrawTag;
  engine::Ref<engine::SceneObject> videoTip;
  engine::Ref<engine::Text> txtVideoTip;
  engine::Ref<engine::SceneObject> trsFGain;
  engine::Ref<UIRollNumber> txtFGain;
  engine::Ref<engine::SceneObject> btnAd;
  engine::Ref<engine::SceneObject> trsGoBottom;
  engine::Ref<engine::SceneObject> goPsRedBagBomb;
  engine::Ref<UIApkLoad> uiApkLoad;
  const engine::Sprite* spRB = nullptr;
  const engine::Sprite* spFRB = nullptr;
  int coinGain = 0;
  int coinFGain = 0;
  /// Without it the real amounts count cents instead of coins.
  bool isOwnWithdrawItems = true;
};
