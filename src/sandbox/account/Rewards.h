#pragma once

#include <array>
#include <string_view>

#include "engine/core/RandomSource.h"
#include "sandbox/account/Account.h"

// The rules of earning. Those that can say no throw `Refusal`.
namespace sandbox {

enum class VideoKind { Plain, RedPackets, Coins, Hybrid };
/// The button that asked for a video: any, the gain window's "double", or the withdraw window's.
enum class Entrance { Any, Double, Direct };

struct Video {
  VideoKind kind = VideoKind::Plain;
  Entrance entrance = Entrance::Any;
};

int DoublesLeft(const Account& account);
int DirectVideosLeft(const Account& account);
/// Refuses a red-bag video beyond today's allowances.
void CheckVideo(const Account& account, Video video, int dailyCap);
/// Counts a video that was watched to its end, and pays for it.
Payment PayVideo(Account& account, Video video, engine::RandomSource& chance);

/// A small gift for which no video is watched, as after a combo or a turn of the wheel.
Payment PayGift(Account& account, Purse purse, engine::RandomSource& chance);
/// Pays once a day, and nothing after that.
Payment PayDailyTask(Account& account);
Payment PayYesterday(Account& account);

struct Milestone {
  int days;
  int yuan;  ///< Paid in red packets.
};

inline constexpr int kVideosToSignIn = 2;
inline constexpr std::array<Milestone, 6> kMilestones{{{1, 2}, {2, 3}, {3, 5}, {5, 8}, {7, 15}, {15, 30}}};

void SignIn(Account& account);
bool IsClaimed(const Account& account, std::size_t milestone);
/// Claiming the last of the milestones starts them afresh.
Payment ClaimMilestone(Account& account, int days);

struct PromotedApp {
  std::string_view name;
  std::string_view package;
  std::string_view icon;
};

inline constexpr std::array<PromotedApp, 3> kApps{{
    {"果园物语", "org.zefaro.sample.orchard", "sandbox/appOrchard"},
    {"星星跳跳", "org.zefaro.sample.stars", "sandbox/appStars"},
    {"海边钓鱼", "org.zefaro.sample.fishing", "sandbox/appFishing"},
}};

bool IsInstalled(const Account& account, const PromotedApp& app);
/// The first app that is not installed; null when all are.
const PromotedApp* NextApp(const Account& account);
/// Only now and then does a video end with an offer.
bool IsAppOnOffer(const Account& account);
/// Pays the first time only.
Payment InstallApp(Account& account, std::string_view package);

}  // namespace sandbox
