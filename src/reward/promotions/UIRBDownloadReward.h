#pragma once

#include "reward/dialogs/RewardDialog.h"
#include "sdk_bridge/records/ApkInfoData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Asks the player to install the app that came with a paid video.
class UIRBDownloadReward final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIRBDownloadReward>& fields);

  /// Shows the app that waits in the hub.
  void Open();
  void Open(const DaxNative::Ads::ApkInfoData& app);
  /// Drops the waiting app, installed or not.
  void Close();
  void BtnInstall();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Image> imgIcon;
};
