#pragma once

#include <vector>

namespace DaxNative::RedPacket {

/// The prizes of the lottery.
enum class PropKind { None = -1, HB_03, Phone_5, MassCoin, HB_10, Phone_1, HB_5, HB_1, Phone_3 };

/// One prize and its chance.
struct LotteryStage {
  int ID;
  PropKind propKind;
  int probability;  ///< In percent.
};

/// The lottery's odds: at first, and once the player is near a phone or a withdrawal.
struct LotteryData {
  /// This runtime's lists, which are empty until `Init`.
  static const LotteryData& Lists();
  /// A launch hook.
  static void Init();
  /// `None` for a number that is no prize's.
  static PropKind IntConvertToEnum(int i);

  std::vector<LotteryStage> LotteryStageCache_Init;
  std::vector<LotteryStage> LotteryStageCache_Phone60;
  std::vector<LotteryStage> LotteryStageCache_Phone95;
  std::vector<LotteryStage> LotteryStageCache_Cash90;
};

}  // namespace DaxNative::RedPacket
