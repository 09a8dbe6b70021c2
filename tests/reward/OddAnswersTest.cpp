/*
 * Puts a scripted proxy in the place of the SDK singleton and checks what the reward hub and the
 * economy managers make of answers that are malformed or out of range. A test defines a method on
 * the shared `sdk` proxy, has a manager read it through `Init` or `RefreshDensityCfg`, and then
 * looks at the values that the manager reports. The definition has to come first, because a method
 * that is not defined fails when it is called.
 */
#include <limits>
#include <map>

#include "engine/java/Java.h"
#include "engine/java/JavaBackEnd.h"
#include "engine/java/JavaProxy.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/RBManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace RBSDKWrapper;
using enum RBManager::E_DensityType;
using testing::ElementsAre;

namespace {

/// An SDK that gives the answers which the sandbox never would, and fails every other call.
class OddAnswers : public EngineTest {
 protected:
  // Adds a class under the SDK's own name whose `getInstance` hands out `sdk`, so what a test
  // defines on that proxy later still reaches the game.
  void Register(TypeRegistry&) override {
    const auto sdkClass = std::make_shared<JavaProxy>("com.rumo.MoneyAdsManager");
    sdkClass->Define("getInstance", [this] { return JavaObject(sdk); });
    Single<Java>().inProcess()->Add(sdkClass);
  }

  const std::shared_ptr<JavaProxy> sdk = std::make_shared<JavaProxy>("com.rumo.MoneyAdsManager");
};

TEST_F(OddAnswers, ADensityThatIsNoNumberKeepsItsValue) {
  std::string answer;
  sdk->Define("getGameConfig", [&] { return answer; });
  const auto densitiesAfter = [&](std::string text) {
    answer = std::move(text);
    RBManager& hub = RBManager::I();
    hub.RefreshDensityCfg();
    std::vector<int> densities;
    for (const auto type : {PassLv, Gaming, OpenRB, PassLv_VideoAdPoint}) {
      densities.push_back(hub.GetDensityCfgByType(type));
    }
    return densities;
  };
  // Only "4" is a usable int here. "x" has no digits, 99999999999 is above 2147483647 and the
  // fourth value is missing, so those three keep 0, 3 and 5.
  EXPECT_THAT(densitiesAfter(R"({"param1":"4","param2":"x","param3":"99999999999"})"), ElementsAre(4, 0, 3, 5));
  // The good "2" is not taken either: an array where text belongs discards the whole answer, and 4
  // stays from the call before.
  EXPECT_THAT(densitiesAfter(R"({"param1":"2","param2":[]})"), ElementsAre(4, 0, 3, 5));
  EXPECT_THAT(densitiesAfter("<html>"), ElementsAre(4, 0, 3, 5));
}

TEST_F(OddAnswers, AVideoKindWithoutWeightIsNeverDrawn) {
  EXPECT_EQ(RBManager::I().GetAdType(), VideoKind::kHybrid);
  // A weight of -4 counts as 0, which leaves 1 + 3 = 4 shares. Coins own one of them, so about
  // 1000 / 4 = 250 draws.
  sdk->Define("getRewardConfig", [] { return std::string(R"({"red":-4,"coins":1,"hybrid":3})"); });
  RBManager::I().Init();
  std::map<int, int> draws;
  for (int i = 0; i < 1000; ++i) ++draws[RBManager::I().GetAdType()];
  EXPECT_EQ(draws[VideoKind::kRedPacket], 0);
  EXPECT_NEAR(draws[VideoKind::kCoins], 250, 50);
}

TEST_F(OddAnswers, WeightsThatTogetherPassAnIntStillDrawEachKindByItsShare) {
  // The three weights add up to 6442450941, which needs a 64-bit sum. Equal shares of 1200 draws
  // are 400 each.
  sdk->Define("getRewardConfig",
              [] { return std::string(R"({"red":2147483647,"coins":2147483647,"hybrid":2147483647})"); });
  RBManager::I().Init();
  std::map<int, int> draws;
  for (int i = 0; i < 1200; ++i) ++draws[RBManager::I().GetAdType()];
  for (const int kind : {VideoKind::kRedPacket, VideoKind::kCoins, VideoKind::kHybrid}) {
    EXPECT_NEAR(draws[kind], 400, 80) << kind;
  }
}

TEST_F(OddAnswers, ALevelAndADeveloperOffsetThatTogetherPassAnIntSaturate) {
  FRBDataManager::I().setIsUseTestData(true);
  FRBDataManager::I().setUserLvTest(std::numeric_limits<int>::max());
  EXPECT_EQ(RBManager::I().roleLv(), std::numeric_limits<int>::max());
}

TEST_F(OddAnswers, ABalanceBeyond32BitsSaturates) {
  // 3,000,000,000 is above 2147483647 and is cut to that limit, while 30,000,000 fits and comes
  // through unchanged.
  sdk->Define("getRedPacketNumber", [] { return std::int64_t{3'000'000'000}; });
  sdk->Define("getRedPacketAmount", [] { return std::int64_t{30'000'000}; });
  FRBManagerServer::I().isOpen = true;
  FRBManagerServer::I().Init();
  EXPECT_EQ(FRBManagerServer::I().coinsTotal(), std::numeric_limits<int>::max());
  EXPECT_EQ(FRBManagerServer::I().moneyTotal(), 30'000'000);
}

}  // namespace
