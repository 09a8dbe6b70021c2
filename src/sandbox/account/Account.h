#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Error.h"

namespace sandbox {

using Count = std::int64_t;

inline constexpr Count kCoinsPerCent = 100;
inline constexpr Count kCoinsPerYuan = 10'000;

/// The two balances, numbered as withdraw items name them.
enum class Purse { Coins = 1, RedPackets = 2 };

/// A request that the rules do not allow. Its message is for the player.
class Refusal : public engine::Error {
 public:
  using Error::Error;
};

/// What one reward adds to each balance, in coins.
struct Payment {
  Count coins = 0;
  Count redPackets = 0;
};

struct Withdrawal {
  Purse purse;
  Count cents;
  Count day;  ///< The account's day, which a clock turned back does not change.
  Count localMillis;

  bool operator==(const Withdrawal&) const = default;
};

/// Everything the simulated SDK knows of its one user. A flag is 0 or 1; a set has one bit for each entry of its table.
struct Account {
  /// The welcome gift of 66 yuan, which is in the balance from the start.
  static constexpr Count kNewUserPacket = 66 * kCoinsPerYuan;

  Count coins = 0;
  Count redPackets = kNewUserPacket;
  Count isLoggedIn = 0;
  Count isWelcomed = 0;
  Count videos = 0;
  Count loginDays = 0;
  Count signedDays = 0;
  Count claimedMilestones = 0;
  Count installedApps = 0;
  Count yesterdayCoins = 0;
  /// The last video's payment, for as long as it can be doubled.
  Count doubleCoins = 0;
  Count doubleRedPackets = 0;

  Count day = 0;  ///< The local day since 1970 to which the rest belongs.
  Count videosToday = 0;
  Count doublesToday = 0;
  Count directToday = 0;
  Count tomorrowCoins = 0;
  Count isSignedToday = 0;
  Count isTaskPaidToday = 0;

  std::vector<Withdrawal> withdrawals;  ///< Oldest first.

  /// Starts the day of that moment. A clock turned back starts nothing, so it brings no allowance twice.
  void AdvanceTo(Count localMillis);
  Payment Receive(Payment payment);
  Count& balance(Purse purse) { return purse == Purse::Coins ? coins : redPackets; }
  Count withdrawnCents() const;
  /// Grows with the videos watched: three for level 2, and one more for each level after.
  int level() const;

  bool operator==(const Account&) const = default;
};

}  // namespace sandbox
