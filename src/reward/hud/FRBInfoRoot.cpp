/*
 * Shows the server red-packet balance on the HUD, with a hint that says how much is still missing
 * for the first withdrawal. Events drive it: a balance refresh runs the whole chain from the
 * server totals to the hint, while a change of the withdrawal items rewrites just the hint and its
 * threshold. A per-frame check then compares the balance with that threshold to decide whether the
 * hint blinks.
 */
#include "reward/hud/FRBInfoRoot.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

// In coins, like redbagNum, since the two are compared each frame. It holds until Init() finds a
// withdrawal amount.
constexpr int kServerThresholdUntilKnown = 5000 * kCoinsPerYuan;

}  // namespace

void FRBInfoRoot::Describe(Fields<FRBInfoRoot>& fields) {
  fields.Inherit<BalanceRoot>()
      .Add("trsFRedBagRoot", &FRBInfoRoot::trsFRedBagRoot, "where coins fly to")
      .Add("txtFRB", &FRBInfoRoot::txtFRB);
}

FRBInfoRoot::FRBInfoRoot() : BalanceRoot(kServerThresholdUntilKnown) {}

// The fly target is handed to RBCtrl before the early return, so it is set even when this balance
// is hidden.
void FRBInfoRoot::OnStart() {
  RBCtrl::I()->trsFRedBagRoot = trsFRedBagRoot;
  UIManager::AddBtnListener(object());
  if (!FRBManagerServer::I().isOpen || RBManager::I().IsWhite()) return object().SetActive(false);
  RefreshRedBagNum();
}

void FRBInfoRoot::OnEnable() {
  RBEventManager::Addlistener(RBEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
  RBEventManager::Addlistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                              &FRBInfoRoot::RequestWithDrawTaskState_Succ);
  RBEventManager::Addlistener(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, this, &FRBInfoRoot::InitUI);
}

// Mirrors OnEnable() pair by pair; a listener added there needs its removal here.
void FRBInfoRoot::OnDisable() {
  RBEventManager::Removelistener(RBEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
  RBEventManager::Removelistener(RBEvents::RequestWithDrawTaskState_Succ, this,
                                 &FRBInfoRoot::RequestWithDrawTaskState_Succ);
  RBEventManager::Removelistener(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, this, &FRBInfoRoot::InitUI);
}

// Wanted while the balance has not passed the threshold, and only with the real red bags closed;
// RBInfoRoot asks for the opposite, so the two hints are not wanted together.
void FRBInfoRoot::OnUpdate() { BlinkHint(!RBManager::I().isOpen && redbagNum <= mMinWithdrawNum); }

// Init() belongs to each refresh because the missing sum in the hint depends on the balance.
void FRBInfoRoot::RefreshRedBagNum() {
  const FRBManagerServer& server = FRBManagerServer::I();
  Count(server.coinsTotal());
  txtFRB->setText(fmt::format("{}元", RBManager::SwitchCentsToMoney(server.moneyTotal())));
  Init();
}

void FRBInfoRoot::Init() {
  const FRBManagerServer& server = FRBManagerServer::I();
  // With no data or an empty list, the earlier threshold and hint text stay.
  if (!server.withDrawMissionData || server.withDrawMissionData->amountList.empty()) return;
  // 64-bit, so that the conversion to coins and the subtraction happen before Saturate() brings
  // the results to int. With a first amount of 100 cents and 40 held, the hint names 60 cents as
  // missing and 100 as the withdrawal, both written in yuan.
  const std::int64_t cents = server.withDrawMissionData->amountList.front().amount;
  mMinWithdrawNum = Saturate(cents * kCoinsPerCent);
  txtWithdrawTip->setText(fmt::format("再赚<color=red>{}</color>元，可提现<color=red>{}</color>元",
                                      RBManager::SwitchCentsToMoney(Saturate(cents - server.moneyTotal())),
                                      PlainYuan(Saturate(cents))));
}
