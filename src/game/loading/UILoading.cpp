/*
 * Takes the player from start-up through login to the game scene. OnStart brings up the services
 * and draws the screen from the channel state; a login, whether already held or won through
 * TryLogin, leads by way of OnWxLoginSucc to LoadGame. From there OnUpdate polls until the held
 * load and the bar have both reached the same mark, and HandOff fills the rest and lets the scene
 * in. The flags mAysncLoad, isGoWeChatLogin and isPreLogin carry this order between the callbacks
 * and the frame update.
 */
#include "game/loading/UILoading.h"

#include "engine/host/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/App.h"
#include "game/E_AudioType.h"
#include "game/config/URLConfig.h"
#include "game/tips/MsgTip.h"
#include "reward/celebrations/CelebrationPopUp.h"
#include "reward/events/RBEventManager.h"
#include "reward/events/RBEvents.h"
#include "reward/hub/RBManager.h"
#include "reward/login/LoginAlerts.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr std::string_view kAgreementKey = "TG_AgreementState";

// Seconds.
constexpr float kLoadBarTime = 3;
constexpr float kHandOffTime = 0.33f;
constexpr float kIBUStateDelay = 3;
constexpr float kLoginPatience = 30;

}  // namespace

void UILoading::Describe(Fields<UILoading>& fields) {
  fields.Add("goWxLogin", &UILoading::goWxLogin)
      .Add("goLoadingTxt", &UILoading::goLoadingTxt)
      .Add("goRBTitleTag", &UILoading::goRBTitleTag)
      .Add("goSafeGameTip", &UILoading::goSafeGameTip)
      .Add("goAgeTip", &UILoading::goAgeTip)
      .Add("imgBar", &UILoading::imgBar)
      .Add("trsImgBarRoot", &UILoading::trsImgBarRoot)
      .Add("tgAgreement", &UILoading::tgAgreement)
      .Add("mask", &UILoading::mask)
      .Method("OnBtnClick", &UILoading::OnBtnClick)
      .Method("Test", &UILoading::Test)
      .Method("BtnTrue", &UILoading::BtnTrue)
      .Method("BtnFalse", &UILoading::BtnFalse);
}

void UILoading::OnEnable() { RBEventManager::Addlistener(RBEvents::IBUState_Dirty, this, &UILoading::IBUState_Dirty); }

void UILoading::OnDisable() {
  RBEventManager::Removelistener(RBEvents::IBUState_Dirty, this, &UILoading::IBUState_Dirty);
}

void UILoading::OnStart() {
  Runtime::Current().log().setEnabled(URLConfig::I().isDebug);
  Single<Platform>().setKeepAwake(true);
  App::Init();

  isAgreement = Prefs().GetInt(kAgreementKey) == 1;
  tgAgreement->setIsOn(isAgreement);
  goRBTitleTag->SetActive(false);
  goWxLogin->SetActive(false);
  goLoadingTxt->SetActive(true);
  trsImgBarRoot->SetActive(false);
  UIManager::AddBtnListener(object());
  // Draws the screen from the state already held, before the refresh is asked for. A player who is
  // logged in goes straight on to loading here, without a press.
  IBUState_Dirty();
  RBManager::I().RefreshIBUState();
}

void UILoading::IBUState_Dirty() {
  const RBManager& hub = RBManager::I();
  // Clears what an earlier state may have shown, as this runs again on each IBUState_Dirty event.
  // The loading text is not brought back.
  for (SceneObject* shown : {goLoadingTxt, goSafeGameTip, goAgeTip}) shown->SetActive(false);
  // The title is hidden once, at start: a channel that turns white later keeps it.
  if (!hub.IsWhitePlatform()) {
    for (SceneObject* tip : {goRBTitleTag, goSafeGameTip, goAgeTip}) tip->SetActive(true);
  }
  goWxLogin->SetActive(!hub.IsWeChatLogin());
  OnWxLoginSucc();
}

void UILoading::Test() { UIManager::Instance()->OpenWindow<UIRBFirstWithdrawTip>()->Open(); }

// Sets the two flags to opposite values, then raises the same event as a real change, so the
// screen redraws by its usual path.
void UILoading::PretendChannel(bool isWhite) {
  RBManager::I().setIsIBU(!isWhite);
  RBManager::I().setIsWhitePlatform(isWhite);
  RBEventManager::Dispatcher(RBEvents::IBUState_Dirty);
}

Routine UILoading::DeltaDispathIBUState() {
  co_await Seconds(kIBUStateDelay);
  RBEventManager::Dispatcher(RBEvents::IBUState_Dirty);
}

// Buttons are told apart by object name, so one renamed in the scene would fall through here and
// do nothing.
void UILoading::OnBtnClick(SceneObject& trsTarget) {
  const std::string& name = trsTarget.name();
  if (name == "btnLogin") {
    TryLogin();
  } else if (name == "btnAgreement") {
    Single<Platform>().OpenPage(URLConfig::I().userAgreement);
  } else if (name == "btnPrivacy") {
    Single<Platform>().OpenPage(URLConfig::I().userPrivacy);
  }
}

// The toggle has to be on for each attempt, even if consent was stored earlier. Old timers are
// cancelled before a new one starts: after presses at 0 and 20 seconds, the first timer would
// otherwise lift the mask at 30, only 10 seconds into the second attempt.
void UILoading::TryLogin() {
  if (!tgAgreement->isOn()) return App::UIManager()->OpenWindow<MsgTip>()->Msg("请勾选用户协议!");
  if (!isAgreement) {
    Prefs().SetInt(kAgreementKey, 1);
    Prefs().Save();
  }
  App::AudioManager().Play(E_AudioType::Click);
  mask->SetActive(true);
  // The mask must not hold the player for an answer that never comes. One that comes later still counts.
  CancelCalls();
  CallLater(kLoginPatience, [this] { mask->SetActive(false); });
  RBManager::I().WxLogin({this, &UILoading::OnWxLoginSucc}, {this, &UILoading::OnWxLoginFail});
}

// Reached from the login callback and from each channel refresh, so it first checks that there is
// a login and otherwise leaves the screen as it is.
void UILoading::OnWxLoginSucc() {
  if (!RBManager::I().IsWeChatLogin()) return;
  goWxLogin->SetActive(false);
  mask->SetActive(false);
  LoadGame();
}

void UILoading::OnWxLoginFail(const std::string& message) {
  if (App::UIManager()->IsWindowOpen<UILoginFailAlert>()) return;
  goWxLogin->SetActive(true);
  mask->SetActive(false);
  App::UIManager()->OpenWindow<UILoginFailAlert>()->Open(message);
}

// Loads the scene without letting it activate, and fills the bar to the mark where such a load
// stops. The bar takes 3 seconds even if the load is quicker; its end clears isGoWeChatLogin,
// which opens the gate in OnUpdate.
void UILoading::LoadGame() {
  RBManager::I().SetupAds();
  trsImgBarRoot->SetActive(true);
  Single<Scenes>().LoadHeld("UIGame");
  mAysncLoad = true;
  goWxLogin->SetActive(!RBManager::I().IsWeChatLogin());
  tween::Fill(*imgBar, Scenes::kHeldProgress, kLoadBarTime).OnComplete({this, [this] { isGoWeChatLogin = false; }});
}

void UILoading::OnUpdate() {
  // A load held back for its activation stops at kHeldProgress, so this waits for the load and the bar alike.
  if (!mAysncLoad || Single<Scenes>().progress() < Scenes::kHeldProgress || isGoWeChatLogin) return;
  isGoWeChatLogin = true;
  // isPreLogin is never set back, so even if another run of the bar opens the gate again, no
  // second hand-off starts.
  if (!std::exchange(isPreLogin, true)) StartRoutine(HandOff());
}

// Waits exactly as long as the last stretch of the bar takes, so the bar is full before the scene
// changes. The reward setup is called before activation is allowed, so that the game scene does
// not come up ahead of it.
Routine UILoading::HandOff() {
  tween::Fill(*imgBar, 1, kHandOffTime);
  co_await Seconds(kHandOffTime);
  RBManager::I().GetHbModel();
  App::RBManagerInit();
  Single<Scenes>().AllowActivation();
}
