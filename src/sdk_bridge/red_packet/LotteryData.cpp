/*
 * Builds four lists of prize odds from constant tables and keeps them in one shared LotteryData,
 * which Init fills and Lists hands out read-only.
 */
#include "sdk_bridge/red_packet/LotteryData.h"

#include <array>

#include "engine/core/Runtime.h"

namespace DaxNative::RedPacket {
namespace {

constexpr int kPrizeCount = 8;
using Odds = std::array<int, kPrizeCount>;

// The place in a row is the prize's number, and each of the four rows adds up to 100, so raising
// one chance means lowering another.
constexpr Odds InitProbility{23, 5, 27, 1, 23, 5, 9, 7};
constexpr Odds Phone60Probility{27, 2, 30, 1, 23, 5, 9, 3};
constexpr Odds Phone95Probility{42, 0, 43, 1, 0, 5, 9, 0};
constexpr Odds Cash90Probility{0, 5, 68, 0, 20, 0, 0, 7};

// Place 2 of the first row, for example, becomes {2, MassCoin, 27}.
std::vector<LotteryStage> StagesOf(const Odds& odds) {
  std::vector<LotteryStage> stages;
  for (int i = 0; i < kPrizeCount; ++i) stages.push_back({i, LotteryData::IntConvertToEnum(i), odds[i]});
  return stages;
}

}  // namespace

const LotteryData& LotteryData::Lists() { return engine::Single<LotteryData>(); }

void LotteryData::Init() {
  // The lists are assigned by position, so their order must match the members' order in
  // LotteryData.
  engine::Single<LotteryData>() = {StagesOf(InitProbility), StagesOf(Phone60Probility), StagesOf(Phone95Probility),
                                   StagesOf(Cash90Probility)};
}

PropKind LotteryData::IntConvertToEnum(int i) {
  // The range is checked before the cast: 7 gives Phone_3, while 8 and -1 give None.
  return i >= 0 && i < kPrizeCount ? static_cast<PropKind>(i) : PropKind::None;
}

}  // namespace DaxNative::RedPacket
