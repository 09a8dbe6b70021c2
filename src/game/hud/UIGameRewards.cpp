#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/config/URLConfig.h"
#include "game/hud/UIGame.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace engine;
using namespace RBSDKWrapper;
using Density = RBManager::E_DensityType;

namespace {

constexpr int kVideosBeforePlatformTip = 4;

bool IsPromotionBuild() { return URLConfig::I().type == E_BuildType::Build27; }

void StoreSwitch(std::string_view key, bool isOn) {
  Prefs().SetBool(key, isOn);
  Prefs().Save();
}

}  // namespace

void UIGame::OnUpdate() {
  RBCtrl& requests = *RBCtrl::I();
  if (requests.passLvPopUpRedBagState) {
    HandlePassLvRedBag();
  } else if (requests.passLvPopUpState) {
    requests.passLvPopUpState = false;
    Handle_ShowPassLvPopUp();
  }
}

void UIGame::HandlePassLvRedBag() {
  RBManager& hub = RBManager::I();
  RBCtrl& requests = *RBCtrl::I();
  const bool isRedBagDue = (hub.isOpen || FRBManagerServer::I().isOpen) && hub.isShowPassLvAd();
  if (isRedBagDue) hub.AdDensityCurDirty(Density::PassLv, 0, false);
  requests.passLvPopUpRedBagState = false;
  requests.passLvPopUpState = true;
}

void UIGame::OnRewardButton(std::string_view name) {
  if (name == "trsRedBagBtn") {
    OnOpenRedBagButton();
  } else if (name == "btnShare") {
    Sdk().FunReprt(std::string(DotCommand::Dot_GameShare), "");
  } else if (name == "Btn1000RB") {
    Sdk().Show1000Entrance();
  } else if (name == "BtnMoreGame") {
    Sdk().ShowDLDialog();
  } else if (name == "btnAdPlatform") {
    ObserveAdNum = 0;
    adPlatformTips->SetActive(false);
  }
}

void UIGame::OnOpenRedBagButton() {
  if (RBCtrl::I()->rbConstOpenIntervalPg < 1) UIRBTipsCtr::ShowMsg("红包进度未达成，精彩操作可以增加获取红包进度!");
}

void UIGame::RefreshRoleLv(bool /*isInit*/) { txtUserLv->setText(std::to_string(RBManager::I().roleLv())); }

void UIGame::OnSignDataDirty() {
  const FRBManagerServer& server = FRBManagerServer::I();
  if (!server.signTaskData || RBManager::I().IsWhite()) return;
  redDotSign->SetActive(!server.signTaskData->todayAlreadyClockIn);
  if (server.signTaskData->listData.data.empty()) return;
  if (server.isOpen) goSign->SetActive(true);
}

void UIGame::SetUpPromotions() {
  isIBU = Sdk().IsIBU();
  Log("----------刷新IBU----------");

  const bool isPromoting = IsPromotionBuild() && FRBManagerServer::I().isOpen;
  if (isPromoting) RBManager::I().GetDLApkInfo();
  propRoot->SetActive(!isPromoting);
  btn1000RB->SetActive(isPromoting && Sdk().Is1000Available());
  adPlatform->SetActive(isPromoting && isIBU);
  if (!isPromoting) btnMoreGame->SetActive(false);
}

void UIGame::RefreshADNum() {
  if (!IsPromotionBuild()) return;
  if (isIBU) adPlatformTips->SetActive(++ObserveAdNum > kVideosBeforePlatformTip);
  RBManager::I().GetDLApkInfo();
}

void UIGame::Test_CheckOpen() {
  const FRBDataManager& saved = FRBDataManager::I();
  RBManager& hub = RBManager::I();
  goTestDoor->SetActive(saved.isOpenTestBtn());
  tgTrue->SetIsOnWithoutNotify(hub.isOpen);
  tgFalse->SetIsOnWithoutNotify(FRBManagerServer::I().isOpen);
  if (!saved.isUseTestData()) return;

  hub.AdDensityCfgDirty(Density::PassLv, saved.passLvDensity(), true);
  hub.AdDensityCfgDirty(Density::Gaming, saved.gamingDensity(), true);
  hub.AdDensityCfgDirty(Density::OpenRB, saved.openRBDensity(), true);
  hub.AdDensityCfgDirty(Density::PassLv_VideoAdPoint, saved.videoAdPointDensity(), true);
}

void UIGame::EditorMsgMax() { RBEventManager::Dispatcher(RBEvents::UserLv_Dirty, false); }

void UIGame::TgTrue(bool isOn) {
  RBManager::I().isOpen = isOn;
  StoreSwitch("F_True_State", isOn);
}

void UIGame::TgFalse(bool isOn) {
  FRBManagerServer::I().isOpen = isOn;
  StoreSwitch("F_False_State", isOn);
}
