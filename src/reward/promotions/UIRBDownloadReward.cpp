#include "reward/promotions/UIRBDownloadReward.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/hub/RBManager.h"
#include "reward/promotions/PromotedApps.h"

using namespace engine;
using DaxNative::Ads::ApkInfoData;
using RBSDKWrapper::RBManager;

void UIRBDownloadReward::Describe(Fields<UIRBDownloadReward>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("txtDesc", &UIRBDownloadReward::txtDesc)
      .Add("imgIcon", &UIRBDownloadReward::imgIcon);
}

void UIRBDownloadReward::Open() { Open(RBManager::I().GetApkInfo().value_or(ApkInfoData{})); }

void UIRBDownloadReward::Open(const ApkInfoData& app) {
  OpenDialog();
  txtDesc->setText(fmt::format("您已下载<color=#FAFC01>{0}</color>\n赶快去安装试玩吧", app.apkName));
  PromotedApps::Show(app, imgIcon, nullptr, nullptr);
}

void UIRBDownloadReward::Close() {
  // First, or the check that follows the last dialog would open this one again.
  RBManager::I().ClearApkInfo();
  CloseDialog();
}

void UIRBDownloadReward::BtnInstall() {
  RBManager::I().StartTargetApk();
  Close();
}

void UIRBDownloadReward::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnInstall") {
    BtnInstall();
  } else if (trsTarget.name() == "btnClose") {
    Close();
  }
  PlayClick();
}
