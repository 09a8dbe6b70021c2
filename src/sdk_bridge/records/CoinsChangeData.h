#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Ads {

/// What caused a change of the coins.
enum class CoinsAction { Task = 0, Video = 1, AppInstall = 2, Yesterday = 4, FullScreenVideoClosed = 5 };

/// One change of the real red-bag balance.
struct CoinsChangeData {
  int actionType = 0;  ///< A `CoinsAction`.
  int number = 0;      ///< Coins of this change.
  int amount = 0;      ///< The same in cents.
  int impReward = 0;
  int clickReward = 0;
  bool isMulti = false;  ///< An install reward that is paid as a video's.
  int installReward = 0;
  int totalNumber = 0;  ///< The balance afterwards, in coins.
  int totalAmount = 0;  ///< The same in cents.
  int tomorrow = 0;
  int tomorrowTotal = 0;
  std::string tips;  ///< A message for whoever asked for the video.

  static void Describe(engine::Fields<CoinsChangeData>& fields);
};

/// One change of the server red-packet balance.
struct CoinChangeFalseData {
  int amount = 0;       ///< Cents of this change.
  int totalAmount = 0;  ///< The balance afterwards, in cents.
  int number = 0;       ///< Coins of this change.
  int totalNumber = 0;  ///< The balance afterwards, in coins.
  /// Why a gift that was asked for came to nothing, when it was refused; empty for every other change.
  std::string tips;

  /// A gift that was asked for and refused, with the SDK's reason.
  bool isRefusal() const { return number <= 0 && !tips.empty(); }

  static void Describe(engine::Fields<CoinChangeFalseData>& fields);
};

/// The weights of the three kinds of reward video.
struct RewardRateConfig {
  int coins = 0;
  int red = 0;
  int hybrid = 0;

  static void Describe(engine::Fields<RewardRateConfig>& fields);
};

/// What one reward was made up of.
struct RewardRecordData {
  int actionType = 0;
  int totalReward = 0;
  int impReward = 0;
  int clickReward = 0;

  static void Describe(engine::Fields<RewardRecordData>& fields);
};

/// The envelope of a pushed coin change, which may bring a red-packet change along.
struct CoinChangeBaseData {
  std::optional<CoinChangeFalseData> redReward;
  std::optional<CoinsChangeData> coinsReward;

  /// Nothing when the text is not JSON or has the wrong shape anywhere.
  static std::optional<CoinChangeBaseData> FromJson(std::string_view text);
};

/// A change of the SDK's red-packet money, in yuan.
struct MoneyChangeData {
  MoneyChangeData(float money, float total) : money(money), total(total) {}
  MoneyChangeData(double money, double total) : money(static_cast<float>(money)), total(static_cast<float>(total)) {}

  float money;
  float total;
};

}  // namespace DaxNative::Ads
