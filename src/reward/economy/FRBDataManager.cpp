/*
 * Keeps the red-bag record in memory and adds rules to its plain setters: a daily count that stops
 * at a target, and offers keyed by expiry time. Expired offers are dropped when their list is
 * read, so those getters can change the record and mark it dirty.
 */
#include "reward/economy/FRBDataManager.h"

#include <algorithm>
#include <vector>

#include "foundation/save/SaveManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"

namespace RBSDKWrapper {
namespace {

constexpr std::string_view kSaveKey = "FRBData";
/// A normal tier, whether the special one stands in front or not.
constexpr int kDailyTargetTier = 1;

// An offer whose time equals the present millisecond has already run out.
bool HasRunOut(std::int64_t time) { return time <= engine::Time().utcMillis(); }

}  // namespace

void FRBDataManager::Load() {
  SaveManager::Instance().Load(kSaveKey, mData);
  // Does not set mIsDirty, so repaired counters reach storage only with the next save.
  mData.BringIntoRange();
}

void FRBDataManager::Save() const { SaveManager::Instance().Save(kSaveKey, mData); }

void FRBDataManager::CheckSave() {
  if (std::exchange(mIsDirty, false)) Save();
}

void FRBDataManager::setRbGainNums(int value) {
  const int target = FRBManager::I().fRBStageWithdrawConfig()[kDailyTargetTier].rbGainEveryDay;
  // At the target, only a lower value gets through, which lets the count start again. With a
  // target of 5, going from 4 to 5 adds a login day, 5 to 6 is ignored, and 5 to 0 is stored.
  if (mData.rbGainNums >= target && value >= mData.rbGainNums) return;
  Change(mData.rbGainNums, value);
  // Needs no dirty mark of its own, as Change has just set it.
  if (value == target) ++mData.loginDays;
}

const std::vector<std::int64_t>& FRBDataManager::extraWithdrawChanceList() {
  // The entries are gone before the event goes out, so a listener that reads the list again does
  // not raise it for them twice.
  if (std::erase_if(mData.extraWithdrawChanceList, HasRunOut) > 0) {
    mIsDirty = true;
    RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty);
  }
  return mData.extraWithdrawChanceList;
}

void FRBDataManager::AddExtraWithdrawChance(std::int64_t time) {
  if (std::ranges::count(mData.extraWithdrawChanceList, time) > 0) return;
  mData.extraWithdrawChanceList.push_back(time);
  mIsDirty = true;
  RBEventManager::Dispatcher(RBEvents::FRBExtraWithdrawChange_Dirty);
}

void FRBDataManager::RemoveExtraWithdrawChance(std::int64_t time) {
  if (std::erase(mData.extraWithdrawChanceList, time) > 0) mIsDirty = true;
}

const FRBData::WithDrawList& FRBDataManager::extraWithdrawList() {
  // The pairs as they stand, copied, since those that have run out go from the list meanwhile.
  for (const auto& [time, coins] : std::vector(mData.extraWithdrawList.begin(), mData.extraWithdrawList.end())) {
    if (HasRunOut(time)) RemoveExtraWithdraw(time);
  }
  return mData.extraWithdrawList;
}

void FRBDataManager::AddExtraWithdraw(std::int64_t time, int coin) {
  // The first offer for a time keeps its coins; another with the same time is ignored.
  if (!mData.extraWithdrawList.Contains(time)) Change(mData.extraWithdrawList[time], coin);
}

void FRBDataManager::RemoveExtraWithdraw(std::int64_t time) {
  if (mData.extraWithdrawList.Remove(time)) mIsDirty = true;
}

}  // namespace RBSDKWrapper
