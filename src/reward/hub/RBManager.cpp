/*
 * Starts the SDK, decides which red bags are on and keeps the densities that pace the offers. Init
 * loads the settings, registers the callbacks, then reads the reward weights and the user's level
 * and sets isOpen from the edition. ToF and GetHbModel write isOpen too, so the latest call
 * decides. While test data are on, the developer's values from FRBDataManager replace or adjust
 * several of the answers given here.
 */
#include "reward/hub/RBManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringExtentions.h"
#include "game/config/URLConfig.h"
#include "game/save/TimeRecord.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/DensityData.h"
#include "reward/hub/Sdk.h"
#include "sdk_bridge/records/SdkText.h"

namespace RBSDKWrapper {

using namespace engine;
using namespace DaxNative::Ads;
using enum RBManager::E_DensityType;

namespace {

constexpr std::array<std::string_view, 8> whiteChannels{"huawei", "bes",    "oppo",     "vivo",
                                                        "s360",   "xiaomi", "facebook", "appchina"};
/// The editions whose real red bags are off until the SDK switches them on.
constexpr std::array falseIBUArr{E_BuildType::Build06, E_BuildType::Build11};

constexpr int kVirtualOnlyModel = -1;
constexpr int kRealOnlyModel = 1;

/// The video kind of each entry of `rewardRateList`.
constexpr std::array adTypeList{VideoKind::kRedPacket, VideoKind::kCoins, VideoKind::kHybrid};
/// Keeps the sum of the weights within an int.
constexpr int kHeaviestWeight = 500'000'000;

/// The days played at which each bonus begins, and its percent.
constexpr std::array stageArr{2, 4, 7};
// Matched to stageArr by index, so both arrays must keep the same length and order.
constexpr std::array stageAddArr{5, 10, 15};

FRBDataManager& Overrides() { return FRBDataManager::I(); }

bool IsEditionOffByDefault() { return std::ranges::count(falseIBUArr, URLConfig::I().type) > 0; }

}  // namespace

// The counters have no entry for PassLv_VideoAdPoint, because isBiggerVideoAdPoint compares the
// games played instead. The last video is taken to be at the start of the current day.
RBManager::RBManager()
    : adDensityCfg{{PassLv, 1}, {Gaming, 0}, {OpenRB, 3}, {PassLv_VideoAdPoint, 5}},
      adDensityCfgTest{{PassLv, 1}, {Gaming, 1}, {OpenRB, 3}, {PassLv_VideoAdPoint, 5}},
      adDensityCur{{PassLv, 0}, {Gaming, 0}, {OpenRB, 0}},
      lastVideoTime(TimeRecord::ConvertDateTimeToUtc_13(std::chrono::floor<std::chrono::days>(TimeRecord::Now()))) {}

void RBManager::Init() {
  // The flag is set before the work begins, so a repeated or nested call returns without
  // registering the callbacks twice.
  if (std::exchange(mIsInit, true)) return;
  adConfig = LoadDataAsset<ADConfig>("GameADConfig").value_or(ADConfig{});
  Sdk().Init(true);
  RefreshWhitePlatformState();
  ListenForRelogin();
  ListenForLoginExit();
  Sdk().AddAppInstallRewardCallback({this, &RBManager::AppInstallRewardCallback});
  Sdk().AddFullScreenVideoClosed([] { RBEventManager::Dispatcher(RBEvents::ADRBSucc); });
  Sdk().AddUserUpgrade({this, &RBManager::UserUpgrade});
  ReadRewardRates();
  _roleLv = Sdk().GetUserLevel();
  InitToF();
}

// Stores running sums instead of the weights: 20, 30 and 50 become 20, 50 and 100. The order must
// match adTypeList.
void RBManager::ReadRewardRates() {
  const RewardRateConfig rates = Sdk().GetRewardConfig().value_or(RewardRateConfig{});
  int total = 0;
  for (const int weight : {rates.red, rates.coins, rates.hybrid}) {
    // A negative weight counts as 0, and three weights at the cap add up to 1,500,000,000, which
    // an int still holds.
    total += std::clamp(weight, 0, kHeaviestWeight);
    rewardRateList.push_back(total);
  }
  // Without any positive weight there is nothing to draw from; the empty list makes GetAdType
  // answer kHybrid.
  if (total == 0) rewardRateList.clear();
}

int RBManager::GetAdType() const {
  if (rewardRateList.empty()) return VideoKind::kHybrid;
  const int draw = Random().Int(0, rewardRateList.back());
  // Picks the first sum greater than the draw. With sums 20, 50 and 100, a draw of 19 gives
  // kRedPacket and 20 gives kCoins; a kind of weight 0 is passed over. The draw has to stay below
  // the last sum, or the index would run past the array.
  return adTypeList[std::ranges::upper_bound(rewardRateList, draw) - rewardRateList.begin()];
}

void RBManager::InitToF() {
  SwitchRealRedBags("InitToF", [] { return !IsEditionOffByDefault(); });
}

void RBManager::ToF() {
  // An answer of 0 turns real red bags on in ordinary editions, but those in falseIBUArr need at
  // least 1.
  SwitchRealRedBags("ToF", [] { return Sdk().Tof() >= (IsEditionOffByDefault() ? 1 : 0); });
}

void RBManager::SwitchRealRedBags(std::string_view caller, bool (*otherwise)()) {
  const bool isTest = Overrides().isUseTestData();
  // The fallback runs only without test data, so in test mode ToF does not ask the SDK.
  isOpen = isTest ? Overrides().isTofTrue() : otherwise();
  Log(fmt::format("{}{}  isOpen = {}", caller, isTest ? " UseTestData" : "", TrueOrFalse(isOpen)));
}

// A model of -1 leaves only the virtual red bags on and 1 only the real ones; every other value
// turns both on.
void RBManager::GetHbModel() {
  const int model = Sdk().HbModel();
  Log(fmt::format("hbModel = {}", model));
  isOpen = model != kVirtualOnlyModel;
  FRBManagerServer::I().isOpen = FRBManager::I().isOpen = model != kRealOnlyModel;
}

void RBManager::RefreshIBUState() {
  mIsIBU = Sdk().IsIBU();
  Log(fmt::format("******RefreshIBUState  mIsIBU = {}", TrueOrFalse(mIsIBU)));
}

void RBManager::RefreshWhitePlatformState() { mIsWhitePlatform = std::ranges::count(whiteChannels, GetChannel()) > 0; }

std::string RBManager::GetChannel() const { return Sdk().GetChannel(); }

bool RBManager::IsIBU() const { return Overrides().isUseTestData() ? Overrides().isEnableIBU() : mIsIBU; }

int RBManager::roleLv() const {
  // The developer's value is added to the SDK's level, not put in its place.
  return Saturate(std::int64_t{_roleLv} + (Overrides().isUseTestData() ? Overrides().userLvTest() : 0));
}

void RBManager::UserUpgrade(int lv) {
  // Stored before the event goes out, so that listeners calling roleLv() read the new level.
  _roleLv = lv;
  RBEventManager::Dispatcher(RBEvents::UserLv_Dirty, false);
}

void RBManager::SetContinuePlayAdd(int dayCur, Text* txtAddDesc, Text* txtAddToday) {
  // Counts the stages already begun: day 1 gives 0, day 2 gives 1, day 5 gives 2 and day 7 gives
  // 3. The count is also the index of the next stage, and one less is that of the current one.
  const auto reached = static_cast<std::size_t>(std::ranges::upper_bound(stageArr, dayCur) - stageArr.begin());
  if (txtAddToday) {
    txtAddToday->object().SetActive(dayCur >= stageAddArr.front());
    if (reached > 0) txtAddToday->setText(fmt::format("今日加成{0}%", stageAddArr[reached - 1]));
  }
  if (!txtAddDesc) return;
  // On day 5 this names the next stage, 7 days and 15%; from day 7 on there is none left, and the
  // text says the bonus is at its highest.
  txtAddDesc->setText(reached < stageArr.size()
                          ? fmt::format("累计游戏{0}天，红包券加成{1}%", stageArr[reached], stageAddArr[reached])
                          : fmt::format("累计游戏超过{0}天,红包券加成已满级", stageArr.back()));
}

void RBManager::RefreshDensityCfg() {
  const std::string text = Sdk().GetGameConfig();
  if (!HasSaneSize(text)) return;
  Log("RefreshDensityCfg strData = " + text);
  const std::optional<DensityData> data = ReadSdkText<DensityData>(text);
  if (!data) return;
  const auto take = [this](E_DensityType type, std::string_view param) {
    // A parameter that is not a number leaves its density as it was, while the others are still
    // taken.
    if (const auto density = DaxUtils::StringExtentions::ParseNumber<int>(param)) adDensityCfg[type] = *density;
  };
  take(PassLv, data->param1);
  take(Gaming, data->param2);
  take(OpenRB, data->param3);
  take(PassLv_VideoAdPoint, data->param4);
}

int RBManager::GetDensityCfgByType(E_DensityType type) const {
  const Densities& table = Overrides().isUseTestData() ? adDensityCfgTest : adDensityCfg;
  return table.contains(type) ? table.at(type) : 0;
}

void RBManager::AdDensityCfgDirty(E_DensityType type, int value, bool isTest) {
  Densities& table = isTest ? adDensityCfgTest : adDensityCfg;
  // The lookup first keeps operator[] from adding a type that the table does not hold.
  if (table.contains(type)) table[type] = value;
}

void RBManager::AdDensityCurDirty(E_DensityType type, int value, bool isRelativeValue) {
  if (adDensityCur.contains(type)) adDensityCur[type] = isRelativeValue ? adDensityCur[type] + value : value;
}

// The PassLv counter is set in the constructor and no method here removes it, so at() finds it.
// With a density of 1, a counter of 0 fails and 1 passes.
bool RBManager::isShowPassLvAd() const { return adDensityCur.at(PassLv) >= GetDensityCfgByType(PassLv); }

bool RBManager::isBiggerVideoAdPoint() const {
  return FRBDataManager::I().gamePlayTimes() >= GetDensityCfgByType(PassLv_VideoAdPoint);
}

}  // namespace RBSDKWrapper
