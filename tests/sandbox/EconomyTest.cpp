/*
 * Applies the sandbox's rules for payments and milestones directly to Account values, without
 * windows or an SDK.
 */
#include <gtest/gtest.h>

#include "sandbox/account/Rewards.h"
#include "sandbox/account/Withdrawals.h"

using namespace sandbox;

namespace {

TEST(Economy, TheFirstWithdrawalTakesSeveralPayingVideosButNeverMoreThanEight) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    // The seed fixes every payment, so a failing account can be played again.
    engine::RandomSource chance(seed);
    Account account;
    while (account.coins < kLeastWithdrawalCents * kCoinsPerCent) PayVideo(account, {VideoKind::Hybrid}, chance);
    EXPECT_GE(account.videos, 2);
    EXPECT_LE(account.videos, 8);
  }
}

TEST(Economy, TheMilestonesStartAfreshSoThatTheListIsNeverEmpty) {
  Account account{.signedDays = kMilestones.back().days};
  // Claiming the last one clears the claims, yet day 1 is still refused right afterwards.
  for (const Milestone& milestone : kMilestones) ClaimMilestone(account, milestone.days);
  EXPECT_FALSE(IsClaimed(account, 0));
  EXPECT_THROW(ClaimMilestone(account, 1), Refusal);
}

}  // namespace
