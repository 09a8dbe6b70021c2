/*
 * Checks a withdrawal against a fixed table and the account's past withdrawals, then takes it from
 * the balance. No counter is kept: the times left are counted from the list.
 */
#include "sandbox/account/Withdrawals.h"

#include <algorithm>

namespace sandbox {
namespace {

void TakeOut(Account& account, const Withdrawal& withdrawal) {
  if (!account.isLoggedIn) throw Refusal("请先登录微信");
  const Count price = withdrawal.cents * kCoinsPerCent;
  // Tested before anything changes, so a refusal leaves the account as it was.
  if (price > account.balance(withdrawal.purse)) throw Refusal("余额不足");
  account.balance(withdrawal.purse) -= price;
  account.withdrawals.push_back(withdrawal);
}

}  // namespace

int TimesLeft(const Account& account, const WithdrawItem& item) {
  const auto used = std::ranges::count_if(account.withdrawals, [&](const Withdrawal& past) {
    // Only purse and amount are compared, so a WithdrawAll of exactly 50 cents also uses up one of
    // that item's times.
    return past.purse == item.purse && past.cents == item.cents &&
           (item.purse == Purse::RedPackets || past.day == account.day);
  });
  return std::max(0, item.times - static_cast<int>(used));
}

const WithdrawItem* NextWithdrawItem(const Account& account) {
  const auto item = std::ranges::find_if(kWithdrawItems, [&](const WithdrawItem& each) {
    return each.purse == Purse::Coins && TimesLeft(account, each) > 0;
  });
  return item == kWithdrawItems.end() ? nullptr : &*item;
}

void Withdraw(Account& account, Purse purse, int cents, Count localMillis) {
  const auto item = std::ranges::find_if(
      kWithdrawItems, [&](const WithdrawItem& each) { return each.purse == purse && each.cents == cents; });
  if (item == kWithdrawItems.end()) throw Refusal("没有这个提现额度");
  if (TimesLeft(account, *item) == 0) throw Refusal("该额度的提现次数已用完");
  TakeOut(account, {purse, cents, account.day, localMillis});
}

void WithdrawAll(Account& account, Count localMillis) {
  // 12345 coins give 123 cents and leave 45 coins. With 2500 coins the sum is raised to 30 cents,
  // which TakeOut then refuses.
  const Count cents = std::max<Count>(account.coins / kCoinsPerCent, kLeastWithdrawalCents);
  TakeOut(account, {Purse::Coins, cents, account.day, localMillis});
}

}  // namespace sandbox
