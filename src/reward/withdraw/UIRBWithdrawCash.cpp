/*
 * Runs the withdraw window from its opening to the sending of a withdrawal. Opening starts a chain
 * of requests, first the records and then the task state, whose last callback fills both panels;
 * the server's entries are requested besides and arrive by event. A finished video is reported by
 * event too, and the hub's target ad then decides which withdrawal is sent. Each withdrawal takes
 * RefreshData as its callback, which starts the chain again. The switches that choose and open the
 * panels are read once, at creation, so a later change doesn't reach an existing window.
 */
#include "reward/withdraw/UIRBWithdrawCash.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/reflect/Records.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/config/URLConfig.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/UIFRBTurntable.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/RBManager.h"
#include "reward/withdraw/UIFWithdrawCashRoot.h"
#include "reward/withdraw/UIRBWithdrawCashRecord.h"
#include "reward/withdraw/UIRBWithdrawCashTip.h"
#include "reward/withdraw/UIWithdrawCashRoot.h"
#include "reward/withdraw/UIWithdrawCashRootWithItems.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr std::string_view kWelcomedKey = "realWithdrawTip";
constexpr float kCloseAdDelay = 0.1f;

// The flag is written and saved before the sound starts, so the welcome plays once for as long as
// the preferences are kept.
void WelcomeOnFirstVisit() {
  if (Prefs().GetInt(kWelcomedKey, 0) != 0) return;
  Prefs().SetInt(kWelcomedKey, 1);
  Prefs().Save();
  AudioManager::Instance().Play(E_RBAudioType::realWithdrawTip);
}

}  // namespace

void UIRBWithdrawCash::Describe(Fields<UIRBWithdrawCash>& fields) {
  fields.Add("uIWithdrawCashRootWithItems", &UIRBWithdrawCash::uIWithdrawCashRootWithItems)
      .Add("uIWithdrawCashRoot", &UIRBWithdrawCash::uIWithdrawCashRoot)
      .Add("uIFWithdrawCashRoot", &UIRBWithdrawCash::uIFWithdrawCashRoot)
      .Add("txtGameIntro", &UIRBWithdrawCash::txtGameIntro)
      .Add("page", &UIRBWithdrawCash::page)
      .Method("BtnClose", &UIRBWithdrawCash::BtnClose)
      .Method("BtnRecord", &UIRBWithdrawCash::BtnRecord);
}

void UIRBWithdrawCash::OnCreate() {
  isTrueOpen = RBManager::I().isOpen;
  isFalseOpen = FRBManagerServer::I().isOpen;
  isOwnWithdrawItems = RBManager::I().isOwnWithdrawItems;
  SetGameIntroByMinWithdraw();
}

void UIRBWithdrawCash::OnEnable() { SetListening(true); }

void UIRBWithdrawCash::OnDisable() { SetListening(false); }

// Used for both enabling and disabling, so that the same four listeners come and go together and a
// hidden window starts no withdrawal.
void UIRBWithdrawCash::SetListening(bool isOn) {
  RBEventManager::Setlistener(isOn, RBEvents::ADRBSucc, this, &UIRBWithdrawCash::ADShow_RedBag);
  RBEventManager::Setlistener(isOn, RBEvents::WithdDrawAlert_Close, this, &UIRBWithdrawCash::WithdDrawAlert_Close);
  RBEventManager::Setlistener(isOn, RBEvents::RBWithdrawContent_Dirty, this, &UIRBWithdrawCash::RefreshContent);
  RBEventManager::Setlistener(isOn, RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, this,
                              &UIRBWithdrawCash::RefreshFalseList);
}

// Both panels are used through their common base, so the callers needn't know which one is in use.
// Code that needs the selected item must check the switch itself.
RealWithdrawPanel& UIRBWithdrawCash::realPanel() const {
  if (isOwnWithdrawItems) return *uIWithdrawCashRootWithItems;
  return *uIWithdrawCashRoot;
}

void UIRBWithdrawCash::SetGameIntroByMinWithdraw() {
  const int least = RBManager::I().GetMinimumWithdrawMoney();
  const std::string& intro = URLConfig::I().gameIntro;
  Log(fmt::format("------------------------a =  {}  b = {}", least, intro));
  // The least amount takes the place of {0} in the configured text. An empty text hides the label.
  txtGameIntro->setText(ReplaceAll(intro, "{0}", PlainYuan(least)));
  txtGameIntro->object().SetActive(!intro.empty());
}

void UIRBWithdrawCash::Open(bool isRunTurntable) {
  WelcomeOnFirstVisit();
  UIManager& host = *UIManager::Instance();
  // Buried, the tip would outlast this window and offer a video that withdraws nothing.
  if (host.IsWindowOpen<UIRBWithdrawCashTip>()) host.GetWindow<UIRBWithdrawCashTip>()->Close();
  host.RefreshDialogNums();
  object().SetAsLastSibling();
  page->setVerticalNormalizedPosition(1);
  realPanel().Open(isTrueOpen);
  uIFWithdrawCashRoot->Open(isFalseOpen);
  RefreshData();
  if (isRunTurntable) host.OpenWindow<UIFRBTurntable>()->Open();
  // Asked for at each opening. Until the answer comes, FillPanels can work with the entries the
  // server object already holds.
  FRBManagerServer::I().GetRedPacketWithdrawalItems();
  // The routine runs beside the rest: Open goes on at once, and the banner and the native ad are
  // closed a tenth of a second later.
  StartRoutine(DeltaCloseAd());
  Log("onBtnclick  btnWithdraw end");
}

Routine UIRBWithdrawCash::DeltaCloseAd() {
  co_await Seconds(kCloseAdDelay);
  RBManager::I().CloseBanner();
  RBManager::I().CloseHbNativeAd();
}

void UIRBWithdrawCash::Close() {
  object().SetActive(false);
  UIManager::Instance()->RefreshDialogNums();
  RBEventManager::Dispatcher(RBEvents::InstallAppCheck);
}

// The two requests run one after the other, each started by the callback of the one before, so the
// panels are filled only after both have answered.
void UIRBWithdrawCash::RefreshData() { RBManager::I().RequestTxRecord({this, &UIRBWithdrawCash::RequestItems}); }

void UIRBWithdrawCash::RequestItems() {
  RBManager::I().RequestWithDrawTaskState({this, &UIRBWithdrawCash::FillPanels});
}

void UIRBWithdrawCash::FillPanels() {
  realPanel().RefreshBalance();
  uIFWithdrawCashRoot->RefreshBalance();
  RBManager::I().RecordVirtualItems(isTrueOpen);
  realPanel().RefreshList(RBManager::I().GetWithDrawListDataTrue());

  FRBManagerServer& server = FRBManagerServer::I();
  const auto& held = server.withDrawMissionData;
  Log("UIRBWithdrawCash.RefreshData" + (held ? ToJson(*held) : ""));
  // Entries already held go through the server's own callback again instead of straight to the
  // panel. Before the first answer nothing is held, and the list waits for the event.
  if (held) server.RedPacketWithdrawalItemsCallback(*held);
}

// The event brings no data of its own; the entries are read from the server object, and if it
// holds none the rows stay as they are.
void UIRBWithdrawCash::RefreshFalseList() {
  const auto& held = FRBManagerServer::I().withDrawMissionData;
  if (!held) return;
  Log(fmt::format("RefreshFalseList1{}amountListCount{}", ToJson(*held), held->amountList.size()));
  uIFWithdrawCashRoot->RefreshList(held->amountList);
}

// Hears of each rewarded video while the window is enabled, also of those it has nothing to do
// with, so the target ad must be checked first. One type pays out a server entry, one pays out
// real money, and after any other the data is only refreshed.
void UIRBWithdrawCash::ADShow_RedBag() {
  const RBManager& hub = RBManager::I();
  if (hub.IsTargetAd(RBAdType::FRedBagWithdraw)) {
    WithdrawServerEntry();
  } else if (!hub.IsTargetAd(RBAdType::RedBagWithdraw)) {
    RefreshData();
  } else if (isOwnWithdrawItems) {
    WithdrawRealItem();
  } else {
    WithdrawWholeBalance();
  }
}

// The hub tells the player each answer, whether this window is still there or not; a success refreshes its lists.

void UIRBWithdrawCash::WithdrawRealItem() {
  // The selection is read after the video, not when it was asked for. Without one, nothing is
  // sent.
  const auto* item = uIWithdrawCashRootWithItems->GetSelectWithDrawData();
  if (item) RBManager::I().WxWithDraw({this, &UIRBWithdrawCash::RefreshData}, item->curMoney, item->itemType);
}

// The panel used here has no items to choose from, so no amount is passed along.
void UIRBWithdrawCash::WithdrawWholeBalance() { RBManager::I().TxAll({this, &UIRBWithdrawCash::RefreshData}); }

// Uses the same hub call as a real item; kVirtualItem, in the place of the item type, tells the
// two apart.
void UIRBWithdrawCash::WithdrawServerEntry() {
  const auto* entry = uIFWithdrawCashRoot->GetSelectWithDrawData();
  if (entry) RBManager::I().WxWithDraw({this, &UIRBWithdrawCash::RefreshData}, entry->amount, kVirtualItem);
}

void UIRBWithdrawCash::BtnClose() {
  RewardDialog::PlayClick();
  Close();
}

void UIRBWithdrawCash::BtnRecord() {
  RewardDialog::PlayClick();
  UIManager::Instance()->OpenWindow<UIRBWithdrawCashRecord>()->Open();
}
