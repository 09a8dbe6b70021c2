#include "game/save/DataSave.h"

#include <algorithm>
#include <vector>

#include "game/level/GameData.h"

namespace {

/// Far enough below the largest int that the game's additions to a count cannot overflow it.
constexpr int kLargestCount = 1'000'000'000;

}  // namespace

void DataSave::Describe(engine::Fields<DataSave>& fields) {
  fields.Add("propData", &DataSave::propData)
      .Add("levelStarRecord", &DataSave::levelStarRecord)
      .Add("firstRBGain", &DataSave::firstRBGain)
      .Add("firstWithdraw", &DataSave::firstWithdraw)
      .Add("lv", &DataSave::lv)
      .Add("preLv", &DataSave::preLv)
      .Add("roleExp", &DataSave::roleExp)
      .Add("isFirstGame", &DataSave::isFirstGame);
}

void DataSave::BringIntoRange() {
  // A count may be below 0, but one near the top of int would overflow at the next gain.
  for (const auto& [key, count] : std::vector(propData.begin(), propData.end())) {
    propData[key] = std::min(count, kLargestCount);
  }
  roleExp = std::min(roleExp, kLargestCount);
  // The map finds the slot of the level reached, and has none outside the levels.
  lv = std::clamp(lv, 0, GameData::mMaxLv - 1);
}
