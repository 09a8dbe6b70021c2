/*
 * Pairs each bridge operation with the Java call it should cause, so that a test can walk the
 * whole bridge in one loop instead of naming every method. A row holds the expected call as text
 * and a small lambda that makes it; the Operation constructor wraps lambdas of different result
 * types into one uniform `run`. AllOperations builds a new list each time, and nothing reaches the
 * bridge until a test calls `run`.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/java/JavaObject.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/platform/QorRewardBridge.h"

/// One operation of the bridge with sample arguments, and the call that Java should see.
struct Operation {
  // A template, so that each row can pass its own lambda whatever it returns. The parameter hides
  // the member of the same name: the initialiser moves the text into the member, and from then on
  // `javaCall` in this body means the emptied parameter.
  template <class Body>
  Operation(std::string javaCall, Body body) : javaCall(std::move(javaCall)) {
    // Keeps its own copy of the lambda, because the row's temporary is gone once the list is
    // built. std::function requires that copy to be copyable, so a body must not capture move-only
    // objects.
    run = [body]() -> engine::JavaValue {
      // decltype only inspects the type and doesn't call the operation. The choice is made at
      // compile time because a void call can't be turned into a JavaValue: compiling both branches
      // for every body would fail.
      if constexpr (std::is_void_v<decltype(body())>) {
        body();
        // An operation without a result yields a default JavaValue, so callers can treat all rows
        // alike.
        return {};
      } else {
        // Relies on an implicit conversion to JavaValue. A row that returns a type without one
        // fails to compile here, which is the sign to leave out its `return` or to add the
        // conversion.
        return body();
      }
    };
  }

  // Written as name(arguments), with texts unquoted and a listener object shown by its interface
  // name. `share(甲, 2)` is a text and a number; `txAll(IWxtxCallBack)` is a call that hands over a
  // listener.
  std::string javaCall;
  // Can be called repeatedly, and each call performs the operation again on whatever game is
  // current at that time.
  std::function<engine::JavaValue()> run;
};

/// Every operation but `Init`.
inline std::vector<Operation> AllOperations() {
  using QOR::QorHB;
  using QOR::QorRewardBridge;
  // Names on the two sides often differ, as PlayVideoAd and playRewardedVideo do, and two
  // operations may share one Java call, as both closeEvent rows show. Java names are matched by
  // spelling, so `loadSpalshAd` has to stay as it is. Arguments within a row differ (1, 2, 丙),
  // which makes a swapped pair visible, and the Chinese samples also take non-ASCII text across.
  // Some arguments stay on this side: the 3 in WxTx(1, 2, 3) and the 4 in TxAll(4) don't appear in
  // the Java call. Overloads get a row each, as customerEvent does.
  return {
      {"loadAds()", [] { QorHB::LoadAds(); }},
      {"isHbAvailable()", [] { return QorHB::IsHbAvailable(); }},
      {"playRewardedVideo(1, 2)", [] { QorHB::PlayVideoAd(1, 2); }},
      {"playRewardedVideo(1)", [] { QorHB::PlayVideoAd(1); }},
      {"closeEvent()", [] { QorHB::HbClose(); }},
      {"closeEvent()", [] { QorHB::ShowFullScreenVideoAd(); }},
      {"showHbNativeAd(1)", [] { return QorHB::ShowHbNativeAd(1); }},
      {"closeHbNativeAd()", [] { QorHB::CloseHbNativeAd(); }},
      {"showLevelUpNativeAd()", [] { QorHB::ShowLevelNativeAd(); }},
      {"closeLevelUpNativeAd()", [] { QorHB::CloseLevelNativeAd(); }},
      {"getHb(true)", [] { QorHB::GetHb(true); }},
      {"loadBanner()", [] { QorHB::ShowBanner(); }},
      {"closeBanner()", [] { QorHB::CloseBanner(); }},
      {"loadSpalshAd()", [] { QorRewardBridge::Instance().LoadSplash(); }},
      {"showSplashAd()", [] { QorHB::ShowSplash(); }},
      {"getTotalMoney()", [] { return QorHB::GetTotal(); }},
      {"getUid()", [] { return QorHB::GetUid(); }},
      {"showCardAd(1)", [] { QorHB::ShowCardAd(1); }},
      {"requestPermissions()", [] { QorHB::RequestPermissions(); }},
      {"getTaskState4Vexo(ITaskCallBack4Vexo)", [] { QorHB::GetTxTaskState(); }},
      {"completeVideo()", [] { QorHB::CompleteVideo(); }},
      {"wxtx(1, 2, IWxtxCallBack)", [] { QorHB::WxTx(1, 2, 3); }},
      {"login()", [] { QorHB::WxLogin(); }},
      {"getTxRecord4Vexo(ITxRecordCallBack4Vexo)", [] { QorHB::GetTxRecord(); }},
      {"getTaskReward()", [] { QorHB::GetTaskReward(); }},
      {"getCoins()", [] { return QorHB::GetCoins(); }},
      {"getAmount()", [] { return QorHB::GetAmount(); }},
      {"getYsdkSwitch()", [] { return QorHB::GetYsdkSwitch(); }},
      {"newTaskCompleted(1, 2)", [] { return QorHB::NewTaskCompleted(1, 2); }},
      {"getApkInfo4Vexo()", [] { return QorHB::GetApkInfo(); }},
      {"getInstallRewardState()", [] { return QorHB::GetInstallRewardState(); }},
      {"startTargetApk()", [] { QorHB::StartTargetApk(); }},
      {"share(甲, 2)", [] { QorHB::Share("甲", 2); }},
      {"isLow()", [] { return QorHB::IsLow(); }},
      {"getFirstTxVideoCount()", [] { return QorHB::GetFirstTxVideoCount(); }},
      {"getFrozenTime()", [] { return QorHB::GetFrozenTime(); }},
      {"isBeyondMax()", [] { return QorHB::IsBeyondMax(); }},
      {"isFreeAvailable()", [] { return QorHB::IsFreeAvailable(); }},
      {"getDLApksInfo4Vexo()", [] { return QorHB::GetDLApksInfo(); }},
      {"onDLApkClicked(甲)", [] { QorHB::OnDLApkClicked("甲"); }},
      {"receiveAllYesterdayCoins()", [] { QorHB::ReceiveAllYesterdayCoins(); }},
      {"getYesterdayRewardCoins()", [] { return QorHB::GetYesterdayRewardCoins(); }},
      {"getTomorrowCoins()", [] { return QorHB::GetTomorrowCoins(); }},
      {"getTomorrowAmount()", [] { return QorHB::GetTomorrowAmount(); }},
      {"isFake()", [] { return QorHB::IsFake(); }},
      {"getIBU()", [] { return QorHB::IsIBU(); }},
      {"funReprt(甲, 乙)", [] { QorHB::FunReprt("甲", "乙"); }},
      {"queryQuestions(1)", [] { QorHB::QueryQuestions(1); }},
      {"getQQ()", [] { return QorHB::GetQQ(); }},
      {"getChannel()", [] { return QorHB::GetChannel(); }},
      {"getGameConfig()", [] { return QorHB::GetGameConfig(); }},
      {"getRewardConfig()", [] { return QorHB::GetRewardConfig(); }},
      {"tof()", [] { return QorHB::Tof(); }},
      {"requestCalendarPermission()", [] { QorHB::RequestCalendarPermission(); }},
      {"gotoCoinsMarket()", [] { QorHB::GotoCoinsMarket(); }},
      {"gotoCashPage()", [] { QorHB::GotoCashPage(); }},
      {"showNewRed()", [] { QorHB::ShowNewRed(); }},
      {"getMinTxAmount()", [] { return QorHB::GetMinTxAmount(); }},
      {"txAll(IWxtxCallBack)", [] { QorHB::TxAll(4); }},
      {"getUserLevel()", [] { return QorHB::GetUserLevel(); }},
      {"getRedPacketNumber()", [] { return QorHB::GetRedPacketNumber(); }},
      {"getRedPacketAmount()", [] { return QorHB::GetRedPacketAmount(); }},
      {"getSignTask4Vexo()", [] { QorHB::GetSignTask4Vexo(); }},
      {"doSign(DoSignListener)", [] { QorHB::DoSign(); }},
      {"getSignReward(1)", [] { QorHB::GetSignReward(1); }},
      {"getRedPacketWithdrawalItems(WithdrawItemsListener4Vexo)", [] { QorHB::GetRedPacketWithdrawalItems(); }},
      {"getRedPacketReward()", [] { QorHB::GetRedPacketReward(); }},
      {"getNewUserRedPacket()", [] { return QorHB::GetNewUserRedPacket(); }},
      {"isNew()", [] { return QorHB::IsNew(); }},
      {"getLastVideoAdEcpm()", [] { return QorHB::GetLastVideoAdEcpm(); }},
      {"getIP()", [] { return QorHB::GetIP(); }},
      {"getBrand()", [] { return QorHB::GetBrand(); }},
      {"getDeviceID()", [] { return QorHB::GetDeviceID(); }},
      {"chooseAdPlatform(甲)", [] { QorHB::ChooseAdPlatform("甲"); }},
      {"is1000Available()", [] { return QorHB::Is1000Available(); }},
      {"show1000Entrance()", [] { QorHB::Show1000Entrance(); }},
      {"getCoinsBalloon()", [] { return QorHB::GetCoinsBalloon(); }},
      {"getAmountBalloon()", [] { return QorHB::GetAmountBalloon(); }},
      {"getVDLevel()", [] { return QorHB::GetVDLevel(); }},
      {"hbModel()", [] { return QorHB::HbModel(); }},
      {"unZipFile(甲, 乙)", [] { return QorHB::UnZipFile("甲", "乙"); }},
      {"getRanking(1)", [] { QorHB::GetRanking(1); }},
      {"txRandom(IWxtxCallBack)", [] { QorHB::TxRandom(); }},
      {"getContinueNum()", [] { return QorHB::GetContinueNum(); }},
      {"getDirectNum()", [] { return QorHB::GetDirectNum(); }},
      {"getCurSspType()", [] { return QorHB::GetCurSspType(); }},
      {"getTk()", [] { return QorHB::GetTk(); }},
      {"getGameData()", [] { return QorHB::GetGameData(); }},
      {"pushGameData(甲, 乙)", [] { QorHB::PushGameData("甲", "乙"); }},
      {"getBoxNumber()", [] { return QorHB::GetBoxNumber(); }},
      {"getBehaviorReward(甲, 2)", [] { QorHB::GetBehaviorReward("甲", 2); }},
      {"getZxingImage(1)", [] { return QorHB::GetZxingStr(1); }},
      {"showDLDialog()", [] { QorHB::ShowDLDialog(); }},
      {"analytics.levelStart(甲)", [] { QorHB::LevelStart("甲"); }},
      {"analytics.levelFail(甲)", [] { QorHB::LevelFail("甲"); }},
      {"analytics.levelComplete(甲)", [] { QorHB::LevelComplete("甲"); }},
      {"analytics.customerEvent(甲)", [] { QorHB::CustomerEvent("甲"); }},
      {"analytics.customerEvent(甲, 2)", [] { QorHB::CustomerEvent("甲", 2); }},
      {"analytics.customerEvent(甲, 乙)", [] { QorHB::CustomerEvent("甲", "乙"); }},
      {"analytics.setPlayerLevel(1)", [] { QorRewardBridge::Instance().setPlayerLevel(1); }},
      {"onTargetClicked(甲)", [] { QorHB::OnTargetClicked("甲"); }},
      {"getTokenGroup()", [] { return QorHB::GetTokenGroup(); }},
      {"resetUserData()", [] { QorHB::ResetUserData(); }},
      {"getReward(1, 2, 丙)", [] { QorHB::GetReward(1, 2, "丙"); }},
  };
}
