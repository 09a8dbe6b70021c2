#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "foundation/singletons/Singleton.h"
#include "sdk_bridge/red_packet/RedpacketData.h"

namespace DaxNative::Ads {
struct CoinsChangeData;
}

namespace DaxNative::RedPacket {

/// The red-packet module: a reward feature with a day record, a sign-in, quests and windows of its own, apart from the
/// red bags of the reward layer. Its record is kept up at every launch, but the game opens none of its windows.
class RedpacketManager final : public DaxUtils::Singleton<RedpacketManager> {
 public:
  static RedpacketData& redpacketData() { return engine::Single<RedpacketData>(); }

  // The record

  /// A launch hook.
  static void AutoInitData() { Instance().Init(); }
  /// Loads the record, and keeps its balances in step with the SDK's from now on.
  void Init();
  /// A record that is missing or unreadable changes nothing.
  void LoadData();
  void SaveData();
  /// Begins a new day, at 03:00 or later of a later date than the last.
  void CheckDailyData();

  // Sign-in

  /// Also starts the seven days afresh once they are full.
  bool CanDailySign();
  bool SignDaily();

  // Quests; the lists have one entry for each

  /// The present targets. A quest with no step left keeps its last one.
  std::vector<int> GetQuestTotalList() const;
  std::vector<int> GetQuestValueList() const;
  bool IsQuestClaimable(int questId) const;
  /// Whether any is claimable.
  bool CheckQuestTips() const;
  /// Claims one step, without saving. False when there is none to claim.
  bool CompleteQuest(int questId);
  bool IsCompleteQuest(int questId) const;
  /// Raises `OnQuestRefresh` when a count has changed since the last such check.
  void CheckQuestChange();

  // Windows

  /// A video, then the money window. `onGetMoneyClose` hears true when that closes, or false when the video fails.
  void ShowMoneyVideo(engine::Callback<bool> onGetMoneyClose, engine::Callback<> onShowVideoSucceed = {},
                      bool fromRedpacket = false);
  /// Money without a video. `onWindowClose` hears, when the money window closes, whether the gift was more than
  /// nothing: a gift that the account could not keep comes as one of nothing.
  void ShowMoneyGet(engine::Callback<bool> onWindowClose, engine::Callback<> onOpenGetMoney, bool showCardAd);
  /// Offers a red packet. The callback hears whether one was opened.
  void ShowRedpacket(engine::Callback<bool> callback, const std::string& redpacketName, bool isFree);
  void ShowDailyBoard();
  void ShowQuestBoard();
  void ShowWithdraw(engine::Callback<> callback = {});
  void ShowDrawPhone(engine::Callback<>) {}
  /// Only the first call counts.
  void SetupAds();

  // Time, on the local clock

  void StartRecord(const std::string& tag);
  /// Milliseconds since the tag's `StartRecord`, or 0 without one. The tag "game" adds them to today's play time.
  std::int64_t EndRecord(const std::string& tag);
  /// Days since 1970.
  static std::int64_t GetCurrentDay();
  /// Milliseconds since 1970.
  static std::int64_t GetTimeStamp();
  /// Whole seconds since that stamp.
  static int GetStampAmongSeconds(std::int64_t nowStamp);
  std::string GetNowTime() const;

  bool IsRedpacketShow = false;

 private:
  void onAnyMoneyChanged(float current, float total);
  void onAnyCoinsChanged(const Ads::CoinsChangeData& coinsChangeData);

  RedpacketData _redpacketData;  // as the last quest check saw it
  std::map<std::string, std::int64_t> recordTimeDic;
  bool hasSetupAds = false;
};

}  // namespace DaxNative::RedPacket
