#include "game/save/DataSave.h"

#include <algorithm>

#include "game/level/GameData.h"

namespace {

/// Far enough below the largest int that adding to it cannot overflow.
constexpr int kLargestCount = 1'000'000'000;

void ClampValues(DataSave::WithDrawList& list, int most) {
  for (const auto& [key, value] : list.ToDictionary()) list[key] = std::clamp(value, 0, most);
}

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
  ClampValues(propData, kLargestCount);
  ClampValues(levelStarRecord, kMostStars);
  lv = std::clamp(lv, 0, GameData::mMaxLv - 1);
  preLv = std::clamp(preLv, 0, GameData::mMaxLv - 1);
  roleExp = std::clamp(roleExp, 0, kLargestCount);
}
