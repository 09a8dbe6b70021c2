/*
 * Plays the game against an SDK that misbehaves in one chosen way per test parameter. The fixture
 * fetches the SDK while types are registered, and each test switches its mischief on and off
 * through the repertoire. Requests come first, so that listeners are handed over before Volley()
 * fires at them, and each test ends by reaching a board with the repertoire cleared.
 */
#include "harness/HostileSdk.h"

#include "app_support/GameTest.h"
#include "engine/render/SceneView.h"
#include "harness/Windows.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/RBAdType.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace engine;
using namespace RBSDKWrapper;
using harness::HostileSdk;
using harness::Mischief;

constexpr std::size_t kCallbacks = 23;
// Indexed by the position of the parameter, so the order has to follow kMischiefs.
constexpr const char* kMischiefNames[] = {"Broken", "Huge", "Repeated", "Late", "Missing"};

class Hostility : public GameTest, public testing::WithParamInterface<Mischief> {
 protected:
  // A video of 0.1 s fits into the 0.2 s that MakeEveryRequest waits after each request.
  Hostility() : GameTest(R"({"build": {"type": "Build27"}, "sandbox": {"videoSeconds": 0.1, "frozenTime": 0}})") {}

  void Register(TypeRegistry& types) override {
    GameTest::Register(types);
    sdk = Single<HostileSdk>();
  }

  /// Between them they hand over every listener, and bring an answer worth tampering with to most callbacks.
  void MakeEveryRequest() {
    RBManager& hub = RBManager::I();
    FRBManagerServer& server = FRBManagerServer::I();
    const std::function<void()> requests[] = {
        [&] { hub.WxLogin(nullptr, nullptr); },
        [&] { hub.ShowVideo(RBAdType::BuyProp, false, false, DotRBType::kNoReport, false); },
        [&] { hub.ReceiveAllYesterdayCoins(nullptr); },
        [&] { hub.ShowRBVideo(RBAdType::RedBag_Open, VideoKind::kHybrid, true, DotRBType::kNoReport); },
        [&] { hub.WxWithDraw(nullptr, 30, 1); },
        [&] { hub.FristRequestWithdrawData(nullptr); },
        [&] { server.GetRedPacketReward(); },
        [&] { server.GetRedPacketWithdrawalItems(); },
        [&] { server.DoSign(); },
    };
    for (const auto& request : requests) {
      request();
      Wait(0.2f);
    }
  }

  void Draw() {
    Step(2);
    Single<SceneView>().Build();
    TakeLog();
  }

  Ref<HostileSdk> sdk;
};

TEST_P(Hostility, EveryCallbackMeetsEveryWindowAndTheGameGoesOn) {
  StartLevel(0);
  // This round runs before the repertoire is narrowed to the mischief under test; the second round
  // runs with it.
  MakeEveryRequest();
  bot.ReachBoard();

  sdk->repertoire = {GetParam()};
  MakeEveryRequest();
  for (const std::string& type : harness::WindowTypes()) {
    SCOPED_TRACE(type);
    const Ref<SceneObject> window = harness::ShowWindow(type);
    Draw();
    sdk->Volley();
    // Drawing again after the volley also catches a window that accepts bad data and fails only
    // when it is shown.
    Draw();
    ASSERT_THAT(TakeFaults(), testing::IsEmpty());
    if (window) window->SetActive(false);
  }
  // A callback that is added or no longer reached changes this count, and kCallbacks has to
  // follow.
  EXPECT_EQ(sdk->record().size(), kCallbacks);

  sdk->repertoire.clear();
  bot.PassLevel();
  bot.ReachBoard();
}

using SilentSdk = Hostility;

// The alias gives this test a suite of its own outside the parameterised one; GetParam() must not
// be called here, as there is no parameter.
TEST_F(SilentSdk, ALoginThatIsNeverAnsweredCanBeTriedAgain) {
  sdk->repertoire = {Mischief::Missing};
  Launch();
  bot.LeaveWindowsUntil("a lost answer", [&] { return !sdk->record().empty(); });
  sdk->repertoire.clear();
  bot.ReachBoard();
}

INSTANTIATE_TEST_SUITE_P(Each, Hostility, testing::ValuesIn(harness::kMischiefs),
                         [](const auto& info) { return kMischiefNames[info.index]; });

}  // namespace
