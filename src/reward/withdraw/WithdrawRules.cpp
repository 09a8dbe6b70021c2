/*
 * Finds what still keeps an entry of the server balance from being withdrawn, and asks for the
 * video that leads to a withdrawal. Nothing is cached: each answer combines the stored entry with
 * what the managers say at that moment.
 */
#include "reward/withdraw/WithdrawRules.h"

#include <fmt/format.h>

#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"

using namespace RBSDKWrapper;

// The entry has no flag for this; its video count serves as the mark.
bool EntryConditions::isSpecial() const { return entry.adWatchedCount == FRBManagerServer::kVideosForLocalEntry; }

int EntryConditions::loginDays() const {
  return Saturate(std::int64_t{entry.alreadyLoginDays} + FRBDataManager::I().GetLogDayExtra());
}

// Computed in 64 bits so that extreme values cannot overflow. Needing 7 days with 3 from the entry
// and 1 extra leaves 3; zero or less means nothing is missing.
int EntryConditions::missingLoginDays() const { return Saturate(std::int64_t{entry.needLoginDays} - loginDays()); }

bool EntryConditions::lacksLevel() const { return RBManager::I().roleLv() < entry.needLevel; }

int EntryConditions::missingVideos() const {
  return isSpecial() ? entry.adWatchedCount - FRBDataManager::I().adNum_special() : 0;
}

std::string EntryConditions::Obstacle(bool hasVideoButton) const {
  const std::string_view advice = hasVideoButton ? "点击下方按钮获取更多红包吧~" : "通过玩游戏获取更多红包吧~";
  if (missingLoginDays() > 0) return fmt::format("您还需要登陆{}天才能提现\n{}", missingLoginDays(), advice);
  if (lacksLevel()) return fmt::format("您的玩家等级达到{}级才能提现\n{}", entry.needLevel, advice);
  if (missingVideos() > 0) return fmt::format("再观看{}次红包广告即可提现", missingVideos());
  return {};
}

void ShowWithdrawVideo(bool isReal, int dotType) {
  RBManager& hub = RBManager::I();
  if (hub.isWithdrawing()) return UIRBTipsCtr::ShowMsg(RBManager::kWithdrawalQueued);
  const bool keepsCoolDown = isReal;
  hub.ShowVideo(isReal ? RBAdType::RedBagWithdraw : RBAdType::FRedBagWithdraw, false, keepsCoolDown, dotType, true);
}
