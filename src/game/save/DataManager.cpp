/*
 * Keeps the player's record in memory and turns changes into a flag, which CheckSave later trades
 * for one write. Init has to come first: it writes what is pending, loads the record and works out
 * the player's level, which is not saved but derived from the experience.
 */
#include "game/save/DataManager.h"

#include <algorithm>
#include <array>

#include "engine/reflect/Enum.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/save/SaveManager.h"

using namespace DaxEvents;

namespace {

constexpr std::string_view kSaveKey = "GAME";

/// The experience at which each player level begins.
constexpr std::array roleExpArr{0,   4,    9,    15,   22,   30,   39,    49,    50,    62,
                                75,  89,   104,  120,  137,  160,  180,   260,   390,   550,
                                780, 1200, 1500, 2000, 2800, 5000, 10000, 20000, 50000, 1'000'000'000};

std::string PropKey(E_PropType type) { return "prop_" + engine::EnumName(type); }
std::string StarKey(int level) { return "star_" + std::to_string(level); }

}  // namespace

void DataManager::Init() {
  CheckSave();  // start-up runs again after a forced login, maybe before the last change was written
  Load();
  RefreshRoleLv();
}

void DataManager::Load() {
  SaveManager::Instance().Load(kSaveKey, mData);
  mData.BringIntoRange();
}

void DataManager::Save() { SaveManager::Instance().Save(kSaveKey, mData); }

void DataManager::CheckSave() {
  if (std::exchange(mIsDirty, false)) Save();
}

void DataManager::setRoleExp(int exp) {
  Change(mData.roleExp, exp);
  RefreshRoleLv();
}

void DataManager::RefreshRoleLv() {
  // The level is the number of thresholds at or below the experience, so the table must stay in
  // ascending order: 0 gives 1, 3 still gives 1, and 4 gives 2.
  mRoleLv = static_cast<int>(std::ranges::upper_bound(roleExpArr, mData.roleExp) - roleExpArr.begin());
}

void DataManager::PropDirty(E_PropType type, int offset) {
  mData.propData[PropKey(type)] += offset;
  mIsDirty = true;
  // Raised after the count has changed, so that a listener that asks for it gets the new one.
  GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
}

int DataManager::GetPropNumByType(E_PropType type) const { return mData.propData.Get(PropKey(type)); }

void DataManager::LvStarLevelDirty(int level, int stars) {
  const std::string key = StarKey(level);
  // A first result is kept even with 0 stars. After that, an equal or lower one leaves the record
  // unmarked.
  if (mData.levelStarRecord.Contains(key) && mData.levelStarRecord.Get(key) >= stars) return;
  Change(mData.levelStarRecord[key], stars);
}

int DataManager::GetStarByLv(int level) const { return mData.levelStarRecord.Get(StarKey(level)); }
