/*
 * Registers the SDK's Java methods by name and answers those for start-up, the user, balances,
 * withdrawals and signing in. Constants are fixed at construction, queries read the server's
 * current account and return at once, and requests run a handler on the server that changes the
 * account and then answers through a listener. A handler that throws Refusal hands over to the
 * refusal handler given with it. Long-lived listeners are found by interface name, while lists and
 * withdrawals answer the listener passed with the call.
 */
#include "sandbox/sdk/MoneyAdsManager.h"

#include "engine/core/Runtime.h"
#include "sandbox/account/Withdrawals.h"
#include "sandbox/screen/SandboxScreen.h"

namespace sandbox {

using namespace engine;
using namespace std::string_literals;

namespace {

using Text = const std::string&;

// The cast comes before the division, so parts of a yuan survive: half of kCoinsPerYuan gives 0.5.
double Yuan(Count coins) { return static_cast<double>(coins) / kCoinsPerYuan; }

}  // namespace

// The parameters share their names with the members, so inside this body `settings` means the
// moved-from parameter. The Define methods read the members instead. They capture `this` in their
// handlers and need mServer, which is built by the time they run.
MoneyAdsManager::MoneyAdsManager(SandboxSettings settings, SandboxScreen& screen, std::function<bool()> isForPayout)
    : JavaProxy(kClassName),
      settings(std::move(settings)),
      screen(screen),
      isForPayout(std::move(isForPayout)),
      mServer(Runtime::Current().config().profileDir, Random().Bits()) {
  DefineStartUp();
  DefineFixedAnswers();
  DefineUser();
  DefineBalances();
  DefineWithdrawals();
  DefineSignIn();
  DefineVideos();
  DefineAdsAndPages();
  DefinePromotedApps();
}

// Both handlers are copied into the method, which can therefore be called again and again. The
// Java call itself returns nothing.
void MoneyAdsManager::DefineRequest(const char* method, Server::Handler handle, Server::RefusalHandler refused) {
  Define(method, [this, handle, refused] { mServer.Request(handle, refused); });
}

void MoneyAdsManager::DefineStartUp() {
  for (const char* setter :
       {"setMoneyChangedListener", "setVideoListener", "setLoginCallback", "setCoinsChangeListener",
        "setQuestionsListener", "setRedPacketChangeListener", "setUserUpgradeListener", "setSignTask4VexoListner",
        "setRankingListener", "setNoParamCallback"}) {
    // Which setter was called is not recorded. Tell later looks the listener up by its interface
    // name, so that name has to match one of the constants in the header.
    Define(setter, [this](const JavaObject& listener) { mServer.Keep(listener); });
  }
  DefineRequest("initAds", [](Session&) {});  // any request counts today as a day of play

  // These values are copied now, which is enough because the settings are const for the life of
  // the object.
  DefineConstant("getChannel", settings.channel);
  DefineConstant("getIBU", settings.isIBU);
  DefineConstant("hbModel", settings.hbModel);
  DefineConstant("tof", settings.tof);
  DefineConstant("is1000Available", settings.is1000Available);
  DefineConstant("getGameConfig", GameConfigText(settings));
  DefineConstant("getRewardConfig", RewardConfigText());
}

// What a simulation has no use for: device facts, reports, and features that the game does not offer.
void MoneyAdsManager::DefineFixedAnswers() {
  for (const char* method : {"isFake", "isLow"}) DefineConstant(method, false);
  for (const char* method : {"isHbAvailable", "isFreeAvailable"}) DefineConstant(method, true);
  for (const char* method :
       {"getYsdkSwitch", "getFirstTxVideoCount", "getCoinsBalloon", "getAmountBalloon", "getVDLevel"}) {
    DefineConstant(method, 0);
  }
  for (const char* method : {"getBrand", "getDeviceID", "getCurSspType", "getTk", "getTokenGroup"}) {
    // The suffix makes the value a std::string; a bare literal would be deduced as const char*.
    DefineConstant(method, "sandbox"s);
  }
  DefineConstant("getIP", "127.0.0.1"s);
  DefineConstant("getGameData", "{}"s);
  // The method's return type follows from the value, so this one returns a Count and the next a
  // double, where a plain 0 would make it an int.
  DefineConstant("getBoxNumber", Count{0});
  DefineConstant("getLastVideoAdEcpm", 0.0);
  Define("unZipFile", [](Text, Text) { return -1; });

  Define("requestPermissions", [] {});
  Define("funReprt", [](Text, Text) {});
  Define("pushGameData", [](Text, Text) {});
  Define("onTargetClicked", [](Text) {});
  Define("getBehaviorReward", [](Text, int) {});
  // The argument is ignored. The empty list still goes through the server, so it reaches the
  // listener as any other answer does.
  Define("queryQuestions", [this](int) {
    mServer.Request([this](Session& session) { Tell(session, kQuestionsListener, "onCallback", 0, "[]"s); });
  });
  Define("getRanking", [this](int) {
    mServer.Request([this](Session& session) { Tell(session, kRankingListener, "onCallback", "[]"s); });
  });
}

void MoneyAdsManager::DefineUser() {
  DefineConstant("getUid", "10001"s);
  DefineConstant("getQQ", "模拟环境无客服"s);
  DefineQuery("getUserLevel", [](const Account& account) { return account.level(); });
  DefineRequest(
      "login",
      [this](Session& session) {
        // Thrown before the account is touched, so a failed login leaves the login flag as it was.
        if (settings.loginFails) throw Refusal("模拟登录失败");
        Account& account = session.account;
        account.isLoggedIn = 1;
        Tell(session, kLoginListener, "onSuccess", ""s, "体验玩家"s, ToInt(account.coins), ToInt(account.redPackets));
      },
      [this](Session& session, Text message) { Tell(session, kLoginListener, "onFail", message); });
  // Replaces the whole account with a default one, balances, withdrawals and sign-in included. The
  // value of isNew below was read at construction and does not follow.
  DefineRequest("resetUserData", [](Session& session) { session.account = {}; });

  // The user stays new for the whole of the run that hands over the welcome gift.
  const bool isNew = !mServer.Current().isWelcomed;
  DefineConstant("isNew", isNew);
  Define("getNewUserRedPacket", [this, isNew] {
    // The request only marks the user as welcomed and adds nothing to a balance. The amount
    // returned depends on isNew alone, so calling again in the same run gives the same number.
    mServer.Request([](Session& session) { session.account.isWelcomed = 1; });
    return isNew ? Account::kNewUserPacket : 0;
  });
}

void MoneyAdsManager::DefineBalances() {
  DefineQuery("getCoins", [](const Account& account) { return ToInt(account.coins); });
  // Divided before it is narrowed, so a balance that getCoins would cap can still be exact here. A
  // started cent is dropped.
  DefineQuery("getAmount", [](const Account& account) { return ToInt(account.coins / kCoinsPerCent); });
  DefineQuery("getTotalMoney", [](const Account& account) { return Yuan(account.coins); });
  DefineQuery("getRedPacketNumber", [](const Account& account) { return account.redPackets; });
  DefineQuery("getRedPacketAmount", [](const Account& account) { return account.redPackets / kCoinsPerCent; });
  DefineQuery("getTomorrowCoins", [](const Account& account) { return ToInt(account.tomorrowCoins); });
  DefineQuery("getTomorrowAmount", [](const Account& account) { return ToInt(account.tomorrowCoins / kCoinsPerCent); });
  DefineQuery("getYesterdayRewardCoins", [](const Account& account) { return ToInt(account.yesterdayCoins); });
  // Both arguments are ignored: one flag for the day answers for whatever task is asked about.
  Define("newTaskCompleted", [this](int, int) { return mServer.Current().isTaskPaidToday != 0; });

  // The payment is made while the arguments of TellCoins are evaluated, so the text built inside
  // it already holds the new balance. The same order holds for the other payments told this way.
  DefineRequest("getTaskReward",
                [this](Session& session) { TellCoins(session, PayDailyTask(session.account), Cause::Task); });
  DefineRequest("receiveAllYesterdayCoins",
                [this](Session& session) { TellCoins(session, PayYesterday(session.account), Cause::Yesterday); });
  // Neither gift's request has an answer for a failure, so a refusal answers that nothing was paid. That reaches only
  // the gift's asker, where the video's error would reach whatever video waits meanwhile. A change of red packets can
  // say why; one of money cannot.
  DefineRequest(
      "getRedPacketReward",
      [this](Session& session) {
        TellRedPackets(session, PayGift(session.account, Purse::RedPackets, session.chance));
      },
      [this](Session& session, Text message) { TellRedPackets(session, {}, message); });
  // The flag has no effect on what is paid and is handed back unchanged with the answer, paid or
  // refused.
  Define("getHb", [this](bool fromVideo) {
    mServer.Request(
        [this, fromVideo](Session& session) {
          TellMoney(session, PayGift(session.account, Purse::Coins, session.chance), fromVideo);
        },
        [this, fromVideo](Session& session, Text) { TellMoney(session, {}, fromVideo); });
  });
}

void MoneyAdsManager::TellCoins(Session& session, Payment payment, Cause cause) {
  Tell(session, kCoinsListener, "onCoinsChange", CoinChangeText(session.account, payment, cause));
}

void MoneyAdsManager::TellMoney(Session& session, Payment payment, bool fromVideo) {
  // The change comes first and the new total second, both in yuan.
  Tell(session, kMoneyListener, "onMoneyChanged", Yuan(payment.coins), Yuan(session.account.coins), fromVideo);
}

void MoneyAdsManager::TellRedPackets(Session& session, Payment payment, std::string_view refusal) {
  Tell(session, kRedPacketListener, "onRedPacketChange", RedPacketChangeText(session.account, payment, refusal));
}

void MoneyAdsManager::DefineWithdrawals() {
  const auto defineList = [this](const char* method, auto answer) {
    Define(method, [this, answer](const JavaObject& listener) {
      mServer.Keep(listener);
      // The trailing pack lets one lambda serve as both handlers: it is called with the session
      // alone when the request succeeds, and with the session and a message when it is refused.
      const auto list = [=](Session& session, const auto&...) { answer(session, listener); };
      mServer.Request(list, list);  // a list can be given even when the new day cannot be saved
    });
  };
  defineList("getTaskState4Vexo", [](Session& session, const JavaObject& listener) {
    const Account& account = session.account;
    // The last entry is enough, since withdrawals are appended in order. The empty check must come
    // first, because back() needs an element.
    const bool isTodayAlready = !account.withdrawals.empty() && account.withdrawals.back().day == account.day;
    session.Answer(listener, "onTaskCallBack", isTodayAlready, WithdrawItemsText(account));
  });
  defineList("getTxRecord4Vexo", [](Session& session, const JavaObject& listener) {
    session.Answer(listener, "onCallBack", WithdrawRecordsText(session.account));
  });
  defineList("getRedPacketWithdrawalItems", [](Session& session, const JavaObject& listener) {
    session.Answer(listener, "onCallback", RedPacketGoalsText(session.account));
  });

  DefineConstant("getMinTxAmount", kLeastWithdrawalCents);
  Define("wxtx", [this](int cents, int itemType, const JavaObject& listener) {
    // The amount and the item type are copied into the handler, which runs after this call has
    // returned.
    RequestWithdrawal(listener, [=](Session& session) {
      Withdraw(session.account, static_cast<Purse>(itemType), cents, session.localMillis);
    });
  });
  Define("txAll", [this](const JavaObject& listener) {
    RequestWithdrawal(listener, [](Session& session) { WithdrawAll(session.account, session.localMillis); });
  });
  Define("txRandom", [this](const JavaObject& listener) {
    RequestWithdrawal(listener, [](Session& session) {
      const WithdrawItem* item = NextWithdrawItem(session.account);
      // No chance is involved: it takes the next item that can be withdrawn, or the least amount
      // when there is none, and leaves it to Withdraw to accept or refuse.
      Withdraw(session.account, Purse::Coins, item ? item->cents : kLeastWithdrawalCents, session.localMillis);
    });
  });
}

// Shared by all three ways to withdraw. `withdraw` has to throw Refusal or add at least one entry
// to the account's withdrawals, because the last entry is what gets reported as made.
void MoneyAdsManager::RequestWithdrawal(const JavaObject& listener, Server::Handler withdraw) {
  mServer.Keep(listener);
  mServer.Request(
      [this, listener, withdraw](Session& session) {
        // Comes before `withdraw`, so a simulated failure takes nothing from the account.
        if (settings.withdrawFails) throw Refusal("模拟提现失败");
        withdraw(session);
        const Withdrawal& made = session.account.withdrawals.back();
        // The game reads its red-packet balance again only when told of a change.
        if (made.purse == Purse::RedPackets) TellRedPackets(session, {});
        // The same sum twice, first in coins and then in cents: a withdrawal of 30 cents reports
        // 30 * kCoinsPerCent and 30.
        session.Answer(listener, "onSuccess", made.cents * kCoinsPerCent, made.cents);
      },
      [this, listener](Session& session, Text message) {
        // The caller's own listener hears the reason first. The login listener is then told as
        // well if the user is not logged in, which is read from the account and not from the
        // message.
        session.Answer(listener, "onFail", message);
        if (!session.account.isLoggedIn) Tell(session, kLoginListener, "onReLogin", "登录已失效，请重新登录"s);
      });
}

void MoneyAdsManager::DefineSignIn() {
  DefineRequest("getSignTask4Vexo", [this](Session& session) { TellSignState(session); });
  Define("doSign", [this](const JavaObject& listener) {
    mServer.Keep(listener);
    mServer.Request(
        [this, listener](Session& session) {
          // Must come before both answers: a refusal thrown here skips them and gives onResult
          // false instead, and the state told afterwards already counts today.
          SignIn(session.account);
          session.Answer(listener, "onResult", true);
          TellSignState(session);
        },
        [listener](Session& session, Text) { session.Answer(listener, "onResult", false); });
  });
  // A milestone is paid in red packets, and its refusal is told as a gift's; the state shows it still to be claimed.
  Define("getSignReward", [this](int day) {
    mServer.Request(
        [this, day](Session& session) {
          // Claiming comes before the state is told, so the milestone just paid is gone from the
          // list sent with it.
          TellRedPackets(session, ClaimMilestone(session.account, day));
          TellSignState(session);
        },
        [this](Session& session, Text message) {
          TellRedPackets(session, {}, message);
          TellSignState(session);
        });
  });
}

// Only reads the account, so it can follow any change that the sign-in page shows, or answer a
// plain question.
void MoneyAdsManager::TellSignState(Session& session) {
  const Account& account = session.account;
  int claimable = 0;
  for (std::size_t index = 0; index < kMilestones.size(); ++index) {
    // Adds 1 for a milestone that is reached and not yet claimed. Were they at 3, 7 and 15 days,
    // with 8 days signed and the first one claimed, the count would be 1.
    claimable += account.signedDays >= kMilestones[index].days && !IsClaimed(account, index);
  }
  // The listener takes these by position: videos needed to sign in, videos watched today,
  // milestones to claim, whether today is signed, and the list of unclaimed milestones.
  Tell(session, kSignListener, "onCallback", kVideosToSignIn, ToInt(account.videosToday), claimable,
       account.isSignedToday != 0, MilestonesText(account));
}

}  // namespace sandbox
