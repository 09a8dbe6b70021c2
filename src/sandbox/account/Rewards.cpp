/*
 * Decides what each way of earning pays and when it is refused, working directly on the account it
 * is given and saving nothing. CheckVideo belongs before a video and PayVideo after it, for
 * PayVideo counts and pays without looking at the allowances. Rewards that come once leave their
 * mark in the same call that pays them, so a repeated call pays nothing or is refused. A refusal
 * is thrown before the account changes.
 */
#include "sandbox/account/Rewards.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

/// An amount drawn in whole cents.
struct Prize {
  int leastCents;
  int mostCents;

  // The upper bound is left out of the draw, hence the 1 added: {4, 7} gives 400, 500, 600 or 700
  // coins.
  Count Draw(engine::RandomSource& chance) const { return chance.Int(leastCents, mostCents + 1) * kCoinsPerCent; }
};

// At a video a minute, the first withdrawal of 30 cents comes within ten minutes, and sooner with doubles.
constexpr Prize kVideoCoins{4, 7};
constexpr Prize kVideoRedPackets{60, 180};
constexpr Prize kGiftCoins{1, 1};
constexpr Prize kGiftRedPackets{8, 38};
constexpr int kLevelsPerBonusCent = 3;
constexpr int kLuckyVideoOdds = 12;
constexpr int kLuckyFactor = 3;
constexpr int kTomorrowShareDivisor = 10;

constexpr int kDoublesPerDay = 20;
constexpr int kDirectVideosPerDay = 10;
constexpr Count kTaskCoins = 200;
constexpr Count kInstallCoins = 1500;
constexpr Count kVideosPerAppOffer = 15;

constexpr Count Bit(std::size_t index) { return Count{1} << index; }

Payment DrawVideoPayment(VideoKind kind, int level, engine::RandomSource& chance) {
  // Drawn once for the whole payment, so a lucky hybrid video triples both balances' shares.
  const int factor = chance.Int(0, kLuckyVideoOdds) == 0 ? kLuckyFactor : 1;
  Payment payment;
  if (kind != VideoKind::RedPackets) {
    // The level is divided in whole numbers first: level 7 adds 2 cents, so a draw of 5 cents pays
    // 700 coins, or 2100 when lucky.
    payment.coins = factor * (kVideoCoins.Draw(chance) + level / kLevelsPerBonusCent * kCoinsPerCent);
  }
  if (kind != VideoKind::Coins) payment.redPackets = factor * kVideoRedPackets.Draw(chance);
  return payment;
}

}  // namespace

int DoublesLeft(const Account& account) {
  const bool canDouble = account.doubleCoins > 0 || account.doubleRedPackets > 0;
  return canDouble ? kDoublesPerDay - static_cast<int>(account.doublesToday) : 0;
}

int DirectVideosLeft(const Account& account) { return kDirectVideosPerDay - static_cast<int>(account.directToday); }

void CheckVideo(const Account& account, Video video, int dailyCap) {
  // Plain videos are never refused, but PayVideo counts them in videosToday, so they use up the
  // cap for the others.
  if (video.kind == VideoKind::Plain) return;
  if (account.videosToday >= dailyCap) throw Refusal("今日红包已达上限，请明日再来");
  if (video.entrance == Entrance::Double && DoublesLeft(account) <= 0) throw Refusal("暂时没有可以翻倍的红包");
  if (video.entrance == Entrance::Direct && DirectVideosLeft(account) <= 0) throw Refusal("今日观看次数已用完!");
}

// The count goes up before the level is read, so the video that reaches a level is already paid at
// that level.
Payment PayVideo(Account& account, Video video, engine::RandomSource& chance) {
  ++account.videos;
  ++account.videosToday;
  if (video.kind == VideoKind::Plain) return {};

  Payment payment;
  if (video.entrance == Entrance::Double) {
    ++account.doublesToday;
    // Pays the last amounts once more and clears them, so a double cannot itself be doubled; the
    // next chance needs another paying video.
    payment = {std::exchange(account.doubleCoins, 0), std::exchange(account.doubleRedPackets, 0)};
  } else {
    if (video.entrance == Entrance::Direct) ++account.directToday;
    payment = DrawVideoPayment(video.kind, account.level(), chance);
    account.doubleCoins = payment.coins;
    account.doubleRedPackets = payment.redPackets;
  }
  // A tenth of the coins, rounded down, is set aside for the next day: 700 coins bring 70. Red
  // packets add nothing.
  account.tomorrowCoins += payment.coins / kTomorrowShareDivisor;
  return account.Receive(payment);
}

Payment PayGift(Account& account, Purse purse, engine::RandomSource& chance) {
  if (purse == Purse::Coins) return account.Receive({.coins = kGiftCoins.Draw(chance)});
  return account.Receive({.redPackets = kGiftRedPackets.Draw(chance)});
}

Payment PayDailyTask(Account& account) {
  // The exchange returns the old flag, so the first call of the day pays 200 coins and later ones
  // 0.
  return account.Receive({.coins = std::exchange(account.isTaskPaidToday, 1) ? 0 : kTaskCoins});
}

Payment PayYesterday(Account& account) { return account.Receive({.coins = std::exchange(account.yesterdayCoins, 0)}); }

void SignIn(Account& account) {
  if (account.isSignedToday) throw Refusal("今日已打卡");
  if (account.videosToday < kVideosToSignIn) throw Refusal("观看广告次数不足");
  account.isSignedToday = 1;
  ++account.signedDays;
}

bool IsClaimed(const Account& account, std::size_t milestone) { return account.claimedMilestones & Bit(milestone); }

Payment ClaimMilestone(Account& account, int days) {
  const std::size_t index = std::ranges::find(kMilestones, days, &Milestone::days) - kMilestones.begin();
  // The index is tested first, so that a number of days not in the table never reaches IsClaimed.
  if (index == kMilestones.size() || account.signedDays < days || IsClaimed(account, index)) {
    throw Refusal("这份打卡奖励不能领取");
  }
  account.claimedMilestones |= Bit(index);
  // Six milestones fill the bits up to 63. Once all are set, the signed days go back to 0 too, or
  // every milestone could be claimed again at once.
  if (account.claimedMilestones == Bit(kMilestones.size()) - 1) account.claimedMilestones = account.signedDays = 0;
  return account.Receive({.redPackets = kMilestones[index].yuan * kCoinsPerYuan});
}

bool IsInstalled(const Account& account, const PromotedApp& app) {
  // The bit comes from the app's address, so `app` must be an element of kApps itself and not a
  // copy.
  return account.installedApps & Bit(&app - kApps.data());
}

const PromotedApp* NextApp(const Account& account) {
  const auto app = std::ranges::find_if(kApps, [&](const PromotedApp& each) { return !IsInstalled(account, each); });
  return app == kApps.end() ? nullptr : &*app;
}

bool IsAppOnOffer(const Account& account) {
  // True at 15, 30, 45 videos and so on; without the first test, 0 videos would count as well.
  return account.videos > 0 && account.videos % kVideosPerAppOffer == 0 && NextApp(account);
}

Payment InstallApp(Account& account, std::string_view package) {
  const auto app = std::ranges::find(kApps, package, &PromotedApp::package);
  if (app == kApps.end() || IsInstalled(account, *app)) throw Refusal("没有可以安装的应用");
  account.installedApps |= Bit(app - kApps.begin());
  return account.Receive({.coins = kInstallCoins});
}

}  // namespace sandbox
