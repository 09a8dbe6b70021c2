#pragma once

#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdk_bridge/records/CoinsChangeData.h"
#include "sdk_bridge/records/SignTaskData.h"
#include "sdk_bridge/records/WithDrawMissionData.h"

namespace RBSDKWrapper {

/// Why the next server reward was asked for.
enum class E_FRBServerState { None, Ad, Turntable };

/// The virtual balance that the SDK keeps on its server, with sign-in: what the server last said, and the requests.
class FRBManagerServer final : public engine::Object {
 public:
  /// The paid videos that the local entry asks for.
  static constexpr int kVideosForLocalEntry = 3;

  static FRBManagerServer& I() { return engine::Single<FRBManagerServer>(); }

  /// Reads the balance and starts listening, the first time that it finds `isOpen` set.
  void Init();
  /// Reads the balance from the SDK again.
  void ReadBalance();

  /// The balance in coins and in cents, without a new-user packet that has not been shown yet.
  int coinsTotal() const;
  int moneyTotal() const;
  /// That packet's coins; -1 while switched off.
  int GetNewUserRedPacket() const { return isOpen ? mNewUserRedPacket : -1; }
  void ClearNewUserRedPacket();

  // Requests, which are skipped while switched off

  /// Answered by `FRBServer_SignData_Dirty`.
  void GetSignTask4Vexo();
  /// Answered by a toast.
  void DoSign();
  void GetSignReward(int day);
  /// Answered by `FRBServer_RedPacketWithdrawalItems_Dirty`.
  void GetRedPacketWithdrawalItems();
  /// Answered by `FRBServer_RedPackerReward_Dirty`. Set `rewardState` first.
  void GetRedPacketReward();
  /// That answer has not come yet.
  bool IsRequestRedPacketReward() const { return mRequestRedPacketRewardState; }

  // Answers

  void RedPacketChanged(const DaxNative::Ads::CoinChangeFalseData& data);
  void SignTaskCallback(const DaxNative::Ads::SignTaskData& data);
  /// Holds the items behind the local entry. Given the held list again, it only renews that entry.
  void RedPacketWithdrawalItemsCallback(const DaxNative::Ads::WithDrawMissionFalseData& data);

  bool IsGainRedPacketReward() const { return coinChangeData && coinChangeData->number > 0; }
  void ClearCoinChangeData() { coinChangeData.reset(); }
  /// No withdraw item is cheaper.
  bool IsMinimumWithdrawMoney(int cents) const;
  /// Makes a virtual item of the SDK's own withdraw list the local entry.
  void RecordWithdrawData_false(const DaxNative::Ads::WithDrawJsonMissionData& item);
  void ClearWithdrawData() { withdrawData.reset(); }

  bool isOpen = false;
  E_FRBServerState rewardState = E_FRBServerState::None;
  std::optional<DaxNative::Ads::SignTaskData> signTaskData;
  std::optional<DaxNative::Ads::WithDrawMissionFalseData> withDrawMissionData;
  /// The latest change, until a window has shown it.
  std::optional<DaxNative::Ads::CoinChangeFalseData> coinChangeData;

 private:
  void AddSDKListener();
  int TestCoins() const;

  /// The local entry.
  std::optional<DaxNative::Ads::WithDrawJsonMissionFalseData> withdrawData;
  /// `withDrawMissionData` begins with a local entry.
  bool isMerged = false;
  bool mRequestRedPacketRewardState = false;
  int mNewUserRedPacket = 0;
  bool mIsInit = false;
  int redPacketNumber = 0;
  int redPacketAmount = 0;
};

}  // namespace RBSDKWrapper
