/*
 * Runs the SDK bridge against recording Java classes in a real virtual machine and checks both
 * directions. Calls into Java are compared as one text taken from the recorder, which shows their
 * names, arguments and order. Callbacks from Java are queued and reach the fields of QorCallbacks
 * only when the next Step runs, so the tests act, step, and then read what was heard. QorHB::Init
 * has to come before the recorder can call the listeners.
 */
#include <fmt/format.h>

#include "jni/JvmTest.h"
#include "reward/promotions/PromotedApps.h"
#include "sdk_bridge/Operations.h"
#include "sdk_bridge/VideoAdLog.h"
#include "sdk_bridge/analytics/IAnalytics.h"

using namespace engine;
using namespace QOR;
using namespace testing;

namespace {

class BridgeOnJvm : public JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    TakeJavaCalls();  // the machine outlives each test
  }

  // Gives the calls recorded so far, separated by spaces, and empties the recorder, so each check
  // sees only what happened since the last one.
  static std::string TakeJavaCalls() { return Class("org.zefaro.Recorder").Call<std::string>("take"); }

  // Gives the field a handler that notes the name and then each value after a space, as in "money
  // 1.5 20.25 true". The handler holds a pointer to the fixture, so it must not be called once the
  // test is over.
  template <class... Args>
  void Listen(Callback<Args...>& field, const std::string& name) {
    // The fold starts from the name, so a callback without values leaves just the name.
    field = {kNoOwner, [this, name](Args... values) { heard.push_back((name + ... + fmt::format(" {}", values))); }};
  }

  // Holds the callbacks in order of arrival, which the tests compare as well as the contents.
  std::vector<std::string> heard;
};

/// The recording classes give one value for each kind of result.
struct IsTheRecordingValue {
  // A call without a result has nothing to compare, so it passes here and is judged by its
  // recorded text alone.
  bool operator()(std::monostate) const { return true; }
  bool operator()(bool value) const { return value; }
  bool operator()(int value) const { return value == 42; }
  // Five billion does not fit into 32 bits, so a result cut down to an int on the way would be
  // noticed.
  bool operator()(std::int64_t value) const { return value == 5'000'000'000; }
  bool operator()(double value) const { return value == 1.5; }
  // The emoji lies outside the 16-bit range and takes two units in a Java string, so a faulty
  // conversion would show.
  bool operator()(const std::string& value) const { return value == "果汁🍹"; }
  // No operation is expected to give a bare Java object, so one that does fails the test.
  bool operator()(const JavaObject&) const { return false; }
};

TEST_F(BridgeOnJvm, AnInstalledAppIsStartedOnlyWhenItHasALaunchIntent) {
  for (const char* package : {"unknown", "broken", "installed"}) PromotedApps::LaunchOrDownload({"", "", 1, package});
  // Only the last of the three packages leaves a trace; the other two must not even attempt a
  // start.
  EXPECT_EQ(TakeJavaCalls(), "startActivity(installed)");
}

TEST_F(BridgeOnJvm, InitRegistersTenListenersInOrderAndThenStartsTheAds) {
  QorHB::Init();
  // The order counts: initAds() comes last, so every listener is in place before the ads can
  // report anything.
  EXPECT_EQ(TakeJavaCalls(),
            "getInstance() setMoneyChangedListener(IMoneyChangedListener) setVideoListener(IVideoAdListener) "
            "setLoginCallback(ILoginCallBack) setCoinsChangeListener(ICoinsChangeListener) "
            "setQuestionsListener(QuestionsCallbackListener) setRedPacketChangeListener(IRedPacketChangeListener) "
            "setUserUpgradeListener(UserUpgradeListener) setSignTask4VexoListner(SignTasksListener4Vexo) "
            "setRankingListener(IOneStrParamListener) setNoParamCallback(NoParamCallback) initAds()");
}

TEST_F(BridgeOnJvm, EveryOperationReachesItsJavaMethodAndBringsTheResultBack) {
  for (const Operation& operation : AllOperations()) {
    // Names the operation in a failure, since all of them share the checks below.
    SCOPED_TRACE(operation.javaCall);
    EXPECT_TRUE(std::visit(IsTheRecordingValue{}, operation.run()));
    // Analytics methods are static, so no getInstance() is recorded before them.
    const bool isStatic = operation.javaCall.starts_with("analytics.");
    EXPECT_EQ(TakeJavaCalls(), (isStatic ? "" : "getInstance() ") + operation.javaCall);
    // A failed Java call is logged and gives an empty value instead of throwing, so the log has to
    // be checked too.
    EXPECT_THAT(TakeLog(), IsEmpty());
  }
}

TEST_F(BridgeOnJvm, EveryCallbackFromAJavaThreadReachesItsFieldInTheNextFrame) {
  QorHB::Init();
  // Init sets only ten listeners. Running the operations lets the recorder also hold those that
  // Java receives along with a call.
  for (const Operation& operation : AllOperations()) operation.run();
  Class("org.zefaro.Recorder").Call("callEveryListener");

  // Set only now: a field is read when the queued call runs.
  QorCallbacks& sdk = QorHB::Callbacks();
  Listen(sdk.MoneyChanged, "money");
  Listen(sdk.NoMoneyCallback, "noMoney");
  Listen(sdk.VideoSuccessCallback, "videoSuccess");
  Listen(sdk.VideoErrorCallback, "videoError");
  Listen(sdk.VideoStartCallback, "videoStart");
  Listen(sdk.VideoCloseCallback, "videoClose");
  Listen(sdk.LoginSuccessCallBack, "login");
  Listen(sdk.LoginFailCallBack, "loginFail");
  Listen(sdk.LoginExitCallBack, "loginExit");
  Listen(sdk.ReLoginCallBack, "relogin");
  Listen(sdk.CoinsChanged, "coinsChanged");
  Listen(sdk.OnQuestionsCallback, "quiz");
  Listen(sdk.RedPacketChanged, "redChanged");
  Listen(sdk.OnUserUpgrade, "upgrade");
  Listen(sdk.OnSignTaskCallback, "sign");
  Listen(sdk.RankingCallback, "rank");
  Listen(sdk.OnNoParamCallback, "noParam");
  Listen(sdk.TxTaskStateCallback, "txState");
  Listen(sdk.WxTxSuccessCallback, "txSuccess");
  Listen(sdk.WxTxFailCallback, "txFail");
  Listen(sdk.TxRecordCallback, "txRecord");
  Listen(sdk.OnDoSignCallback, "signed");
  Listen(sdk.RedPacketWithdrawalItemsCallback, "redItems");
  // A single frame has to deliver the whole queue.
  Step();

  // The entries stand in the order of the Java calls. "videoError " ends in a space because its
  // text is empty: the name is followed by a space and then nothing.
  EXPECT_THAT(heard, ElementsAreArray({"money 1.5 20.25 true",
                                       "noMoney",
                                       "videoSuccess",
                                       "videoError ",
                                       "videoStart",
                                       "videoClose 30",
                                       "login url 小明🍎 1 2",
                                       "loginFail no",
                                       "loginExit",
                                       "relogin again",
                                       "coinsChanged coins",
                                       "quiz 3 questions",
                                       "redChanged red",
                                       "upgrade 4",
                                       "sign 5 6 7 false tasks",
                                       "rank ranking",
                                       "noParam 8",
                                       "txState true items",
                                       "txSuccess 0",
                                       "txFail 0 refused",
                                       "txRecord records",
                                       "signed true",
                                       "redItems goals"}));
}

TEST_F(BridgeOnJvm, ListenersThatOutliveTheirGameReachNobody) {
  QorHB::Init();
  for (const Operation& operation : AllOperations()) operation.run();
  // The Java side keeps the listeners of the first game, while the callbacks filled below belong
  // to the second. A late call must neither reach them nor log an error.
  Restart();
  Listen(QorHB::Callbacks().CoinsChanged, "coinsChanged");
  Class("org.zefaro.Recorder").Call("callEveryListener");
  Step();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(BridgeOnJvm, EveryReportReachesItsOverloadOfTheAnalyticsClass) {
  auto& analytics = DaxNative::Analytics::AnalyticsWrapper::Instance();
  analytics.HighestLevel(1);
  analytics.HighestScore(2);
  analytics.LevelStart(3);
  analytics.LevelFail(4, 5);
  analytics.LevelComplete(6, 7);
  analytics.Report("a");
  analytics.Report("b", 8);
  // Scores arrive as floating point, so 2 becomes 2.0, while levels stay whole. The two forms of
  // Report go to the overloads of customerEvent with one and two arguments.
  EXPECT_EQ(TakeJavaCalls(),
            "analytics.highestLevel(1) analytics.highestScore(2.0) analytics.levelStart(3) analytics.levelFail(4, 5.0) "
            "analytics.levelComplete(6, 7.0) analytics.customerEvent(a) analytics.customerEvent(b, 8)");
}

TEST_F(BridgeOnJvm, TheMediationIsDrivenFromTheUiThreadAndHeardInTheNextFrame) {
  VideoAd ad(7);
  ListenTo(ad, heard);
  ad.LoadAd();
  EXPECT_TRUE(ad.IsAdPlayable());
  ad.PlayAdVideo();
  // Setting up, loading and showing each go through runOnUiThread(). The availability is asked
  // directly, because the caller needs the answer at once.
  EXPECT_EQ(
      TakeJavaCalls(),
      "runOnUiThread() setRewardedVideoListener(7, VideoListener) init(7, 1) runOnUiThread() loadRewardedVideo(7) "
      "isRewardedVideoAvailable(7) runOnUiThread() showRewardedVideo(7)");
  // The recorder has already called the listener by now, but nothing may be heard before the frame
  // runs.
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("playable", "start", "click", "completed", "end true false", "close", "error 42"));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
