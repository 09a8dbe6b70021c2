/*
 * Handles the HUD's cash side: pass-level requests, reward buttons, sign-in, promotions and the
 * developer's switches. OnUpdate polls two request flags on RBCtrl; the red-bag request goes first
 * and ends in an offer or is turned into a request for the plain pass window. Promotions depend on
 * the build type, and a running count of ad videos leads to the platform tip. Windows that should
 * wait their turn are pushed to the global queue, the others open at once.
 */
#include <algorithm>

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/config/URLConfig.h"
#include "game/hud/QueueWindow.h"
#include "game/hud/UIGame.h"
#include "reward/celebrations/UIUserLvUp.h"
#include "reward/controllers/FRBServerCtrl.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/gains/UIFRBSupriceGain.h"
#include "reward/gains/UIRBGainRedBag.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/RBAdType.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/offers/UIFRBIntelligentForecast.h"
#include "reward/offers/UIRBGameRedBag.h"
#include "reward/offers/UIRBPassLvRedBag.h"
#include "reward/promotions/ChooseAdPlatform.h"
#include "reward/promotions/PBActivityAnim.h"
#include "reward/promotions/UIRBGameRecommended.h"
#include "reward/share/UIRBShare.h"
#include "reward/sign_in/UISignFRBServer.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace engine;
using namespace RBSDKWrapper;
using Offer = UIRBPassLvRedBag::E_RBPopUpType;
using Density = RBManager::E_DensityType;

namespace {

// The tip is due once the count goes above this: videos one to four pass, and the fifth brings it
// up.
constexpr int kVideosBeforePlatformTip = 4;
constexpr int kSamplePacketCoins = 66;

bool IsPromotionBuild() { return URLConfig::I().type == E_BuildType::Build27; }

// The fold joins the checks with ||, so it stops at the first window that is open.
template <class... Windows>
bool IsAnyOpen() {
  return (App::UIManager()->IsWindowOpen<Windows>() || ...);
}

void OpenOffer(Offer offer, bool hasCloseButton) {
  App::UIManager()->OpenWindow<UIRBPassLvRedBag>()->Open(offer, hasCloseButton);
}

void OpenForecast(std::string_view adPoint) { App::UIManager()->OpenWindow<UIFRBIntelligentForecast>()->Open(adPoint); }

void StoreSwitch(std::string_view key, bool isOn) {
  Prefs().SetBool(key, isOn);
  Prefs().Save();
}

}  // namespace

void UIGame::OnUpdate() {
  RBCtrl& requests = *RBCtrl::I();
  if (requests.passLvPopUpRedBagState) {
    HandlePassLvRedBag();
  } else if (requests.passLvPopUpState && !IsAnyOpen<UIRBGainRedBag, UIRBPassLvRedBag>()) {
    // Cleared before the window opens, so that the next update does not open it again. While a
    // reward window is up, the flag stays set and the request waits.
    requests.passLvPopUpState = false;
    Handle_ShowPassLvPopUp();
  }
}

void UIGame::HandlePassLvRedBag() {
  RBManager& hub = RBManager::I();
  RBCtrl& requests = *RBCtrl::I();
  const bool isRedBagDue = (hub.isOpen || FRBManagerServer::I().isOpen) && hub.isShowPassLvAd();
  if (!isRedBagDue) {
    // No red bag is due, so the request becomes a plain one, which a later update serves once the
    // two reward windows it checks for are closed.
    requests.passLvPopUpRedBagState = false;
    requests.passLvPopUpState = true;
    return;
  }
  hub.AdDensityCurDirty(Density::PassLv, 0, false);
  // The request flag is left set on this return, so the next update looks at the request again.
  if (IsAnyOpen<UIRBGainRedBag, UIRBGameRedBag>()) return;

  requests.passLvPopUpRedBagState = false;
  // Three outcomes, tried in order: an offer without a close button when the hub is closed and the
  // video condition holds, the forecast window where it replaces offers, and otherwise an offer
  // that can be closed.
  if (!hub.isOpen && FRBManager::I().IsConditionVideo()) {
    OpenOffer(Offer::PassLv, false);
  } else if (UIFRBIntelligentForecast::ReplacesOffers()) {
    OpenForecast(RBAdType::FullScreenVideo_PassLv);
  } else {
    Handle_ShowPassLvRedBagPopUp();
  }
}

void UIGame::Handle_ShowPassLvRedBagPopUp() { OpenOffer(Offer::PassLv, true); }

void UIGame::OnRewardButton(std::string_view name) {
  // The names differ in their first letter's case, as in btnSign and Btn1000RB, and the comparison
  // is exact. A name without a branch does nothing.
  if (name == "trsRedBagBtn") {
    OnOpenRedBagButton();
  } else if (name == "btnSign") {
    App::UIManager()->OpenWindow<UISignFRBServer>()->Open();
  } else if (name == "btnShare") {
    App::UIManager()->OpenWindow<UIRBShare>()->Open();
    Sdk().FunReprt(std::string(DotCommand::Dot_GameShare), "");
  } else if (name == "Btn1000RB") {
    Sdk().Show1000Entrance();
  } else if (name == "BtnMoreGame") {
    Sdk().ShowDLDialog();
  } else if (name == "btnAdPlatform") {
    OpenPlatformChooser();
  }
}

void UIGame::OnOpenRedBagButton() {
  // A progress of 0.9 only brings the message; from 1 on the bag can be opened.
  if (RBCtrl::I()->rbConstOpenIntervalPg < 1) {
    UIRBTipsCtr::ShowMsg("红包进度未达成，精彩操作可以增加获取红包进度!");
  } else if (UIFRBIntelligentForecast::ReplacesOffers()) {
    // The progress is set back before the forecast opens; the offer branch leaves it untouched
    // here.
    RBCtrl::I()->setRbConstOpenInterval(0);
    OpenForecast(RBAdType::RedBag_Open);
  } else {
    OpenOffer(Offer::OpenRB, true);
  }
}

void UIGame::RefreshRoleLv(bool isInit) {
  // The flag tells a plain redraw from a gained level, and UserLv_Dirty carries it as its
  // argument.
  if (!isInit) ShowLevelUp();
  txtUserLv->setText(std::to_string(RBManager::I().roleLv()));
}

// Level 5 opens the window with 4; level 1, 0 or a negative one opens it with 0.
void UIGame::ShowLevelUp() {
  trsUserLvUp->SetActive(true);
  // The SDK may send any level, the lowest int too, from which one less would overflow.
  trsUserLvUp->Get<UIUserLvUp>()->Open(std::max(RBManager::I().roleLv(), 1) - 1);
}

void UIGame::OnSignDataDirty() {
  const FRBManagerServer& server = FRBManagerServer::I();
  // Without data, the dot and the button keep their present state.
  if (!server.signTaskData) return;
  // The dot marks a sign-in still to be made today. It is set even when the list is empty, a case
  // that ends before the button is touched.
  redDotSign->SetActive(!server.signTaskData->todayAlreadyClockIn);
  if (server.signTaskData->listData.data.empty()) return;
  if (server.isOpen) goSign->SetActive(true);
  // No cash window opens in white mode, where the sign-in button stays hidden with the rest of the cash root.
  if (RBManager::I().IsWhite() || RBManager::I().IsNew() || server.signTaskData->todayAlreadyClockIn) return;
  // The flag is used up only after the checks above have passed, so an early return keeps the
  // pop-up for a later event. The push starts no runner, so the window waits until the queue is
  // run.
  if (std::exchange(FRBServerCtrl::I()->isSignPopUp, false)) QueueWindow<UISignFRBServer>(*this);
}

void UIGame::SetUpPromotions() {
  // Read again at each level; RefreshADNum works with this copy in between.
  isIBU = Sdk().IsIBU();
  Log("----------刷新IBU----------");

  // Both the build type and the server's switch are needed. The props are hidden while promotions
  // show.
  const bool isPromoting = IsPromotionBuild() && FRBManagerServer::I().isOpen;
  if (isPromoting) RBManager::I().GetDLApkInfo();
  propRoot->SetActive(!isPromoting);
  btn1000RB->SetActive(isPromoting && Sdk().Is1000Available());
  adPlatform->SetActive(isPromoting && isIBU);
  // While promoting, this button is left as it was.
  if (!isPromoting) btnMoreGame->SetActive(false);
  // Reads back what was set above, so the animation is queued only when its button shows and its
  // key is not yet stored.
  if (btn1000RB->activeSelf() && !Prefs().GetBool(PBActivityAnim::kShownKey)) QueueWindow<PBActivityAnim>(*this);
}

void UIGame::RefreshADNum() {
  if (!IsPromotionBuild()) return;
  if (isIBU) {
    const bool isTipDue = ++ObserveAdNum > kVideosBeforePlatformTip;
    adPlatformTips->SetActive(isTipDue);
    // Until the chooser's key is stored, a due tip opens the chooser by itself, which sets the
    // count back to zero and hides the tip again. After that only the tip shows.
    if (isTipDue && !Prefs().GetBool(ChooseAdPlatform::kShownKey)) OpenPlatformChooser();
  }
  RBManager::I().GetDLApkInfo();
}

void UIGame::OpenPlatformChooser() {
  App::UIManager()->OpenWindow<ChooseAdPlatform>()->Open();
  ObserveAdNum = 0;
  adPlatformTips->SetActive(false);
}

void UIGame::OnRPRewardCloseCall() {
  if (!IsPromotionBuild()) return;
  const auto apps = RBManager::I().GetDLApkInfo();
  // A null result, an empty list or the stored key each end it here.
  if (!apps || apps->data.empty() || Prefs().GetBool(UIRBGameRecommended::kShownKey)) return;
  App::UIManager()->OpenWindow<UIRBGameRecommended>()->Open({});
}

void UIGame::Test_CheckOpen() {
  const FRBDataManager& saved = FRBDataManager::I();
  RBManager& hub = RBManager::I();
  goTestDoor->SetActive(saved.isOpenTestBtn());
  // Set without notifying, so that showing the present state does not run the handlers that store
  // it.
  tgTrue->SetIsOnWithoutNotify(hub.isOpen);
  tgFalse->SetIsOnWithoutNotify(FRBManagerServer::I().isOpen);
  if (!saved.isUseTestData()) return;

  hub.AdDensityCfgDirty(Density::PassLv, saved.passLvDensity(), true);
  hub.AdDensityCfgDirty(Density::Gaming, saved.gamingDensity(), true);
  hub.AdDensityCfgDirty(Density::OpenRB, saved.openRBDensity(), true);
  hub.AdDensityCfgDirty(Density::PassLv_VideoAdPoint, saved.videoAdPointDensity(), true);
}

void UIGame::EditorBtnPop() { App::UIManager()->OpenWindow<UIFRBSupriceGain>()->Open(kSamplePacketCoins, {}); }

// Sent as an event with isInit false, so the listeners, this HUD among them, take it as a gained
// level.
void UIGame::EditorMsgMax() { RBEventManager::Dispatcher(RBEvents::UserLv_Dirty, false); }

void UIGame::TgTrue(bool isOn) {
  RBManager::I().isOpen = isOn;
  StoreSwitch("F_True_State", isOn);
}

// A switch in its own right, not the opposite of TgTrue: on means that the server side is open.
void UIGame::TgFalse(bool isOn) {
  FRBManagerServer::I().isOpen = isOn;
  StoreSwitch("F_False_State", isOn);
}
