/*
 * Plays both ends of the live ad manager: a test registers callbacks or sends requests through
 * Sdk(), then speaks as the SDK, either with Push, which steps a frame, or straight through
 * QorHB::Callbacks(), which doesn't. Callbacks made by Note turn what they hear into lines in
 * `heard`, so the order of the lines is the order of the calls. Requests left alone are answered
 * by the sandbox after AwaitAnswer, and the Java call record shows what was sent.
 */
#include <fmt/format.h>

#include "engine/host/Platform.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/java/JavaProxy.h"
#include "reward/events/RBEventManager.h"
#include "sdk_bridge/BridgeTest.h"
#include "sdk_bridge/Operations.h"

using namespace DaxNative::Ads;
using namespace engine;
using namespace RBSDKWrapper;
using namespace testing;

namespace {

class LiveManager : public BridgeTest {
 protected:
  /// A callback of any shape that notes its name, and the plain values that it is given.
  auto Note(std::string name) {
    // A generic lambda converts to a callback of any signature. The name is copied because the
    // callback runs long after Note has returned.
    return [this, name]<class... Args>(const Args&... values) {
      std::string line = name;
      // Structs add nothing to the line, and a bool prints as true or false: ("video", true, "好")
      // becomes "video true 好". With no arguments the helper itself goes unused, hence the
      // attribute.
      [[maybe_unused]] const auto describe = [&]<class Value>([[maybe_unused]] const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>)
          line += fmt::format(" {}", value);
      };
      (describe(values), ...);
      heard.push_back(line);
    };
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
  void PushCoins(std::string_view text) { Push("ICoinsChangeListener", "onCoinsChange", {text}); }

  std::vector<std::string> heard;
};

TEST_F(LiveManager, ACoinChangeIsRoutedByItsCause) {
  // Lines are compared in order, so "any" must come last. An empty redReward object still reaches
  // "red", a null coinsReward reaches no coin callback, and type 2 goes to the video only with
  // isMulti, otherwise to the install reward.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {R"({"coinsReward":{"actionType":0,"number":1},"redReward":{}})", {"red", "task", "any"}},
      {R"({"coinsReward":{"actionType":1,"number":1,"tips":"好"}})", {"video true 好", "refresh", "any"}},
      {R"({"coinsReward":{"actionType":2,"isMulti":true,"tips":"多"}})", {"video true 多", "any"}},
      {R"({"coinsReward":{"actionType":2}})", {"install", "any"}},
      {R"({"coinsReward":{"actionType":3}})", {"any"}},
      {R"({"coinsReward":{"actionType":4}})", {"yesterday true", "any"}},
      {R"({"coinsReward":{"actionType":5},"redReward":{"number":1}})", {"red", "closed", "refresh", "any"}},
      {R"({"redReward":{"number":1},"coinsReward":null})", {"red"}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) {
    // Without a fresh game, requests left unanswered by one case would still be waiting in the
    // next.
    Restart();
    Sdk().AddCoinsChangeCallback({kNoOwner, Note("any")});
    Sdk().AddRedPackerChanged({kNoOwner, Note("red")});
    Sdk().AddAppInstallRewardCallback({kNoOwner, Note("install")});
    Sdk().AddFullScreenVideoClosed({kNoOwner, Note("closed")});
    Sdk().ShowCoinVideoAd(2, {kNoOwner, Note("video")});
    RBEventManager::Listen(RBEvents::RefreshAd, Callback<>{kNoOwner, Note("refresh")});
    Sdk().GetTaskReward(1, 2, false, {kNoOwner, Note("task")});
    Sdk().ReceiveAllYesterdayCoins({kNoOwner, Note("yesterday")});
    QOR::QorHB::Callbacks().CoinsChanged(text);  // ahead of the sandbox's own answers
    EXPECT_EQ(TakeHeard(), expected) << text;
  }
}

TEST_F(LiveManager, ACoinChangeLeavesTheClipboardAlone) {
  Single<Platform>().setClipboard("mine");
  PushCoins(R"({"coinsReward":{"actionType":1,"number":500}})");
  EXPECT_EQ(Single<Platform>().clipboard(), "mine");
}

TEST_F(LiveManager, BadTextIsDroppedWithALogLineAndLeavesTheRequestWaiting) {
  Sdk().AddRedPackerChanged({kNoOwner, Note("red")});
  Sdk().ShowCoinVideoAd(2, {kNoOwner, Note("video")});
  // Well-formed JSON with a tip of 3,145,728 characters, so only its size can get it dropped.
  const std::string huge = R"({"coinsReward":{"actionType":1,"tips":")" + std::string(3 << 20, 'x') + "\"}}";
  // In turn: broken syntax, an array in place of an object, very deep nesting, excessive size and
  // a wrong field type. The last has a valid redReward, yet "red" must stay silent, so nothing may
  // be delivered until the whole text has been read.
  for (const std::string& text : {std::string("{oops"), std::string("[1]"), std::string(100'000, '['), huge,
                                  std::string(R"({"redReward":{"number":1},"coinsReward":{"number":"many"}})")}) {
    PushCoins(text);
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Dropped"))) << text.substr(0, 60);
  }
  Push("listeners.IRedPacketChangeListener", "onRedPacketChange", {R"({"number":[]})"});
  EXPECT_THAT(heard, IsEmpty());
  // The video request is still waiting after all the bad texts. The line ends in a space because
  // the missing tip arrives as an empty text.
  PushCoins(R"({"coinsReward":{"actionType":1}})");
  EXPECT_THAT(heard, ElementsAre("video true "));
}

TEST_F(LiveManager, AHugeNameOrMessageReachesNobody) {
  const std::string huge(3 << 20, 'x');
  Sdk().AddReloginCallBack({kNoOwner, Note("relogin")});
  Sdk().WxLogin({kNoOwner, Note("login")});
  QOR::QorHB::Callbacks().LoginSuccessCallBack("", huge, 0, 0);
  QOR::QorHB::Callbacks().ReLoginCallBack(huge);
  EXPECT_EQ(heard.size(), 0);
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Dropped")).Times(2));
  // The dropped login message must not use up the login callback, which still gets the sandbox's
  // real answer here.
  AwaitAnswer();
  EXPECT_THAT(heard, ElementsAre(StartsWith("login true")));
}

TEST_F(LiveManager, AnErrorAnswersBothKindsOfVideoOnce) {
  Sdk().ShowVideoAd({kNoOwner, Note("plain")});
  Sdk().ShowCoinVideoAd(2, {kNoOwner, Note("coin")});
  Push("IVideoAdListener", "onError", {"坏"});
  // The first error has already emptied both waiting requests, so neither this one nor the success
  // after it finds anyone to tell.
  Push("IVideoAdListener", "onError", {"坏"});
  Push("IVideoAdListener", "onSuccess");
  EXPECT_THAT(heard, ElementsAre("plain false 坏", "coin false 坏"));
}

TEST_F(LiveManager, AMoneyVideoIsAnsweredByWhicheverComesFirst) {
  Sdk().AddMoneyChangeCallback({kNoOwner, Note("any")});
  Sdk().ShowMoneyVideoAd({kNoOwner, Note("first")});
  Push("IMoneyChangedListener", "onMoneyChanged", {1, 2, false});
  // The request was answered by the first change, so only the lasting "any" listener hears this
  // one, and the close that follows is heard by nobody.
  Push("IMoneyChangedListener", "onMoneyChanged", {1.5, 3.5, true});
  Push("IMoneyChangedListener", "onNoMoneyClose");
  EXPECT_THAT(TakeHeard(), ElementsAre("any 1 2", "first true", "any 1.5 3.5"));
}

TEST_F(LiveManager, WithdrawalsAreAnsweredInTurnEachToItsOwnCaller) {
  Sdk().WxWithDraw({kNoOwner, Note("item")}, 31, 1);
  Sdk().TxAll({kNoOwner, Note("all")});
  AwaitAnswer();
  // The two refusals differ, which shows that the answers were not swapped between the callers.
  EXPECT_THAT(TakeHeard(), ElementsAre("item false 没有这个提现额度", "all false 请先登录微信"));
  Push("IWxtxCallBack", "onFail", {"多"});
  EXPECT_THAT(heard, IsEmpty()) << "an answer that nobody awaits";
}

TEST_F(LiveManager, ASlotRunsOnceUnlessItsCallbackFillsItAgain) {
  Sdk().AddVideoSuccessPlayCallbackOnce({kNoOwner, Note("start")});
  // The slot has to be emptied before its callback runs, or the new callback would be wiped out
  // with the old. The first onExit refills it, the second notes "exit again" and the third finds
  // it empty.
  Sdk().AddLoginExitCallBack({kNoOwner, [this] { Sdk().AddLoginExitCallBack({kNoOwner, Note("exit again")}); }});
  for (int i = 0; i < 3; ++i) {
    Push("IVideoAdListener", "onStart");
    Push("ILoginCallBack", "onExit");
  }
  EXPECT_THAT(heard, ElementsAre("start", "exit again"));
}

struct Counter : Object {
  void Hear(const CoinsChangeData&) { ++count; }
  int count = 0;
};

TEST_F(LiveManager, AListenerAddedTwiceNeedsTwoRemovals) {
  Counter counter;
  // Built from an object and a method, so the same delegate can be handed in again for removal.
  const CoinsChangedDelegate listener{&counter, &Counter::Hear};
  Sdk().AddCoinsChangeCallback(listener);
  Sdk().AddCoinsChangeCallback(listener);
  // Both entries count the first push (2), one is left for the second (3), and none for the third
  // (still 3). The last removal finds nothing to remove.
  for (const int expected : {2, 3, 3}) {
    PushCoins(R"({"coinsReward":{}})");
    EXPECT_EQ(counter.count, expected);
    Sdk().RemoveCoinsChangeCallback(listener);
  }
}

TEST_F(LiveManager, ASecondInitSendsNothing) {
  Single<Java>().calls().Take();
  Sdk().Init(false);
  Sdk().Share("https://example.com", 1);
  const auto calls = Single<Java>().calls().Take();
  // Anything sent by the second Init would raise this count. It is an assertion because calls[1]
  // is read next.
  ASSERT_THAT(calls, SizeIs(2));
  EXPECT_EQ(calls[1].ToJson().dump(),
            R"({"class":"com.rumo.MoneyAdsManager","method":"share","args":["https://example.com",1]})");
}

TEST_F(LiveManager, ThePlayTimeIsReportedOnceForEachNewHour) {
  int hours = -1;
  // 100 minutes, or 1.67 hours, which rounds to 2. While the switch is off the answer is 0 hours,
  // and hour 2 is not used up: it can still be reported below.
  Time().SkipDate(100 * 60'000);
  EXPECT_FALSE(Sdk().CheckAntiAddiction(hours)) << "the SDK's switch is off";
  EXPECT_EQ(hours, 0);

  const auto sdk = std::make_shared<JavaProxy>("Sdk");
  sdk->Define("getYsdkSwitch", [] { return 1; });
  const auto sdkClass = std::make_shared<JavaProxy>("com.rumo.MoneyAdsManager");
  sdkClass->Define("getInstance", [sdk] { return JavaObject(sdk); });
  Single<Java>().inProcess()->Add(sdkClass);
  EXPECT_TRUE(Sdk().CheckAntiAddiction(hours));
  EXPECT_EQ(hours, 2);
  // Now 150 minutes in all. 2.5 rounds to 2, which has been reported already, so the answer is
  // false.
  Time().SkipDate(50 * 60'000);
  EXPECT_FALSE(Sdk().CheckAntiAddiction(hours)) << "two and a half hours round to the even count";
}

TEST_F(LiveManager, TheEditorOnMacOsGetsFixedAnswersAndCallsNoJava) {
  RestartWith(R"({"java": {"hostPlatform": 0}})");
  for (const Operation& operation : AllOperations()) operation.run();
  EXPECT_THAT(Single<Java>().calls().Take(), IsEmpty());
  EXPECT_TRUE(Sdk().IsIBU());
  EXPECT_EQ(Sdk().Tof(), 1);
  EXPECT_EQ(Sdk().GetFirstTxVideoCount(), 3);
  EXPECT_FALSE(Sdk().GetDLApkInfo());
  EXPECT_FALSE(Sdk().GetRewardConfig());
}

}  // namespace
