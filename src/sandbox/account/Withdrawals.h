#pragma once

#include <array>

#include "sandbox/account/Account.h"

// The rules of withdrawing. Those that can say no throw `Refusal`.
namespace sandbox {

/// An amount that can be withdrawn: of the coins so many times a day, of the red packets so many times ever.
struct WithdrawItem {
  Purse purse;
  int cents;
  int times;
};

inline constexpr int kLeastWithdrawalCents = 30;
inline constexpr std::array<WithdrawItem, 7> kWithdrawItems{{
    {Purse::Coins, kLeastWithdrawalCents, 1},
    {Purse::Coins, 50, 2},
    {Purse::Coins, 100, 1},
    {Purse::Coins, 200, 1},
    {Purse::Coins, 500, 1},
    {Purse::Coins, 1000, 1},
    {Purse::RedPackets, kLeastWithdrawalCents, 1},
}};

/// A larger sum of red packets to aim for, with the level and the days of play that it asks.
struct RedPacketGoal {
  int yuan;
  int level;
  int loginDays;
};

inline constexpr std::array<RedPacketGoal, 3> kRedPacketGoals{{{100, 8, 2}, {200, 15, 5}, {300, 25, 10}}};

int TimesLeft(const Account& account, const WithdrawItem& item);
/// The cheapest item of the coins that is still open today; null when none is.
const WithdrawItem* NextWithdrawItem(const Account& account);

void Withdraw(Account& account, Purse purse, int cents, Count localMillis);
/// Takes every whole cent of the coins.
void WithdrawAll(Account& account, Count localMillis);

}  // namespace sandbox
