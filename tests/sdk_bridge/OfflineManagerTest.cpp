/*
 * Exercises the manager that makes up its own answers, with no sandbox and no frames: each
 * listener is called before the request returns, so results are checked on the very next line.
 * Balance, items and payments build up inside the one instance, and Init puts the balance and
 * items back.
 */
#include "reward/economy/FRBManagerServer.h"
#include "sdk_bridge/offline/BaseRPAdManager.h"
#include "support/EngineTest.h"

using namespace DaxNative::Ads;
using namespace engine;
using namespace testing;

namespace {

class OfflineManager : public EngineTest {
 protected:
  static BaseRPAdManager& Sdk() { return BaseRPAdManager::Instance(); }

  static std::vector<WithDrawJsonMissionData> Items() {
    std::vector<WithDrawJsonMissionData> items;
    // Captures a local by reference, which works only because the answer arrives inside this call.
    Sdk().GetWithDrawTaskState({kNoOwner, [&](bool, const WithDrawMissionData& answer) { items = answer.datas; }});
    return items;
  }
};

TEST_F(OfflineManager, VideosFillTheBalanceAndAWithdrawalDrainsItsOwnItem) {
  Sdk().Init(true);
  int redPackets = 0;
  Sdk().AddRedPackerChanged({kNoOwner, [&](const CoinChangeFalseData& change) { redPackets += change.number; }});
  for (bool areServerPacketsOn : {false, true}) {
    RBSDKWrapper::FRBManagerServer::I().isOpen = areServerPacketsOn;
    Sdk().ShowCoinVideoAd(2, {});
  }
  EXPECT_EQ(Sdk().GetCoins(), 1000);
  EXPECT_EQ(Sdk().GetCoinsTotal(), 10);
  // Both videos raise the balance, but the red packet listener hears 500 in all over the two
  // passes.
  EXPECT_EQ(redPackets, 500);

  Sdk().WxWithDraw({}, 30, 1);
  // A withdrawal of 30 costs 3000 coins, and the balance may go below zero: 1000 - 3000 = -2000.
  EXPECT_EQ(Sdk().GetCoins(), -2000);
  EXPECT_EQ(Items()[0].remainTimes, 2);
  EXPECT_EQ(Items()[0].itemType, 2);
  EXPECT_EQ(Items()[1].remainTimes, 3);

  Sdk().Init();
  EXPECT_EQ(Sdk().GetCoins(), 0);
  EXPECT_THAT(Items(), AllOf(SizeIs(6), Each(Field(&WithDrawJsonMissionData::status, 2))));
}

TEST_F(OfflineManager, MoneyComesInOneLumpThenInDropsThenByTheCent) {
  std::vector<float> payments;
  Sdk().AddMoneyChangeCallback({kNoOwner, [&](float payment, float) { payments.push_back(payment); }});
  while (Sdk().GetTotal() < 90) Sdk().PlayVideoAd({}, false);
  EXPECT_EQ(payments.front(), 66);
  // The first payment is 66, so at least 24 more videos are needed to reach 90.
  EXPECT_THAT(std::vector(payments.begin() + 1, payments.end()), Each(AllOf(Ge(0.1f), Le(1))));
  EXPECT_EQ(Sdk().GenerateMoney(), 0.01f);
}

TEST_F(OfflineManager, ItsListsReachTheirListenersInsideTheCall) {
  SignTaskData sign;
  WithDrawMissionFalseData goals;
  Sdk().AddSignTaskCallback({kNoOwner, [&](const SignTaskData& answer) { sign = answer; }});
  Sdk().AddRedPacketWithdrawalItemsCallbackOfFalse({kNoOwner, [&](const auto& answer) { goals = answer; }});
  Sdk().GetSignTask4Vexo();
  Sdk().GetRedPacketWithdrawalItems();
  // FieldsAre compares fields in declaration order, so reordering the struct breaks this check.
  EXPECT_THAT(sign.listData.data.at(9), FieldsAre(150, "150日打卡领钱", "120元", 150, 1));
  EXPECT_THAT(goals.amountList.at(4), FieldsAre(3000, 300'000, 1, 4, 29, 0, 5, 0));
}

TEST_F(OfflineManager, ItsAppListReadsAStateThatIsGivenAsText) {
  const auto apps = Sdk().GetDLApkInfo();
  // Stops the test before an empty answer is dereferenced.
  ASSERT_TRUE(apps);
  EXPECT_THAT(apps->data, ElementsAre(Field(&ApkInfoData::apkState, -1)));
}

}  // namespace
