/*
 * Moves the account from day to day and works out figures that follow from its fields.
 */
#include "sandbox/account/Account.h"

#include <utility>

namespace sandbox {
namespace {

constexpr Count kMillisPerDay = 24 * 60 * 60 * 1000;
constexpr Count kVideosForSecondLevel = 3;

}  // namespace

void Account::AdvanceTo(Count localMillis) {
  const Count today = localMillis / kMillisPerDay;
  if (today <= day) return;
  day = today;
  ++loginDays;
  // Coins not yet collected stay, and the new ones join them.
  yesterdayCoins += std::exchange(tomorrowCoins, 0);
  videosToday = doublesToday = directToday = isSignedToday = isTaskPaidToday = 0;
}

Payment Account::Receive(Payment payment) {
  coins += payment.coins;
  redPackets += payment.redPackets;
  return payment;
}

Count Account::withdrawnCents() const {
  Count cents = 0;
  for (const Withdrawal& withdrawal : withdrawals) cents += withdrawal.cents;
  return cents;
}

int Account::level() const {
  int reached = 1;
  // The step grows by one each time: 3 videos reach level 2, 7 level 3 and 12 level 4.
  for (Count left = videos, needed = kVideosForSecondLevel; left >= needed; left -= needed++) ++reached;
  return reached;
}

}  // namespace sandbox
