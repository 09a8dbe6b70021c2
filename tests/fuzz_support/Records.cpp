// The targets that read JSON records, from the profile and from the SDK, and go on to use what they read.

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "fuzz_support/Target.h"
#include "game/App.h"
#include "game/level/GameData.h"
#include "game/save/DataManager.h"
#include "game/save/TimeRecord.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/hub/DensityData.h"
#include "reward/hub/RBManager.h"
#include "sdk_bridge/ads/RPAdManagerWrapper.h"
#include "sdk_bridge/analytics/QorAnalytics.h"
#include "sdk_bridge/platform/QorHB.h"
#include "sdk_bridge/records/SdkText.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

using namespace engine;
using namespace RBSDKWrapper;
using namespace DaxNative;
using namespace DaxNative::Ads;

namespace fuzz {
namespace {

// Run this after the preferences are filled, because the services load their saved records from
// there as they start.
void StartServices() {
  RedPacket::RedpacketManager::AutoInitData();
  Analytics::QorAnalytics::LoadCache();
  WeChatDataManager::Init();
  FRBManagerServer::I().isOpen = true;
  App::DataManager().Init();
  App::TimeRecord().Init();
  App::RBManagerInit();
}

void PassLevelAndTakeRewards() {
  App::GameData().ResetPropData();
  // The level comes from the record just loaded, so odd saved values flow on into the level logic
  // and the rewards after it.
  App::GameData().setLv(App::DataManager().Lv());
  App::GameData().NextLv();
  App::TimeRecord().GetSignState(1);
  App::TimeRecord().SignDirty();

  FRBManager& economy = FRBManager::I();
  economy.CheckShowPassLvPopUp();
  economy.CheckFRBDecrease();
  economy.GetTurntableTargetType();
  economy.GetExtraWithdrawAmout();
  economy.CoinsDirty(economy.GetTurntableValue(0));
  FRBDataManager& record = FRBDataManager::I();
  record.setRbGainNums(record.rbGainNums() + 1);
  // This and the next calls are made for the work behind them, and their results are not needed.
  record.extraWithdrawChanceList();
  record.extraWithdrawList();
  RBManager::I().roleLv();
  FRBManagerServer::I().moneyTotal();

  auto& redPackets = RedPacket::RedpacketManager::Instance();
  redPackets.SignDaily();
  for (const auto& quest : RedPacket::RedpacketConfig::Quests) redPackets.CompleteQuest(quest.id);
  redPackets.StartRecord("game");
  // The date moves on by 60,000 milliseconds, so the recording spans one minute instead of no time
  // at all.
  Time().SkipDate(60'000);
  redPackets.EndRecord("game");
}

// Compares the written texts, so a record type needs no equality of its own. The first writing may
// tidy up what the input held; from then on, reading and writing again must change nothing. A text
// that cannot be read back fails as well.
template <class Record>
void RequireToReadBack(const Record& record) {
  const std::string text = ToJson(record);
  const std::optional<Record> again = FromJson<Record>(text);
  Require(again && ToJson(*again) == text, "a saved record reads back the same");
}

void ReadQuery(const std::string& text) {
  ReadSdkText<RewardRateConfig>(text);
  ReadSdkText<DensityData>(text);
  ReadSdkText(text, ApkInfoListData::FromJson);
  // The icon is decoded only if the text gave an app record at all.
  if (const auto app = ApkInfoData::CreateFromString(text)) Texture::DecodeBase64(app->apkIcon);
}

}  // namespace

void TakeRecords(std::string_view input) {
  for (const std::string_view line : SplitTrimmed(input, '\n')) {
    // Only the first equals sign divides, so "a=b=c" stores "b=c" under "a" and JSON values may
    // contain the sign. Lines without one are skipped.
    const std::size_t equals = line.find('=');
    if (equals != line.npos) Prefs().SetString(line.substr(0, equals), line.substr(equals + 1));
  }
  StartServices();
  PassLevelAndTakeRewards();

  const DataSave& save = App::DataManager().Data();
  // Levels count from zero, so mMaxLv itself is already out of range. This is checked after play,
  // when both loading and passing a level have had their effect.
  Require(save.lv >= 0 && save.lv < GameData::mMaxLv, "the level reached is a level");
  RequireToReadBack(save);
  RequireToReadBack(App::TimeRecord().data());
  RequireToReadBack(WeChatDataManager::weChatData());
  RequireToReadBack(RedPacket::RedpacketManager::redpacketData());
}

void TakeSdkAnswer(std::string_view input) {
  // The first byte is needed as a selector below: front() is undefined on an empty view, and
  // substr(1) would throw.
  if (input.empty()) return;
  StartServices();
  RBManager& hub = RBManager::I();
  // Both requests go out before any answer is played, and with no callback, so the hub must cope
  // with an answer nobody waits for.
  hub.RequestTxRecord(nullptr);
  hub.RequestWithDrawTaskState(nullptr);

  const QOR::QorCallbacks& sdk = QOR::QorHB::Callbacks();
  const std::string text{input.substr(1)};
  // The first byte picks the callback and the rest is its text, so "C5" passes "5" to
  // CoinsChanged. Any other letter sends the rest to the readers in ReadQuery.
  switch (input.front()) {
    case 'C': sdk.CoinsChanged(text); break;
    case 'P': sdk.RedPacketChanged(text); break;
    case 'I': sdk.RedPacketWithdrawalItemsCallback(text); break;
    // The numbers and the flag are fixed; only the text varies with the input.
    case 'S': sdk.OnSignTaskCallback(2, 1, 0, false, text); break;
    case 'T': sdk.TxTaskStateCallback(false, text); break;
    case 'R': sdk.TxRecordCallback(text); break;
    default: ReadQuery(text);
  }

  // The hub and the server are used again after the answer, so values it left behind also pass
  // through the withdrawal checks and the conversion from coins to money.
  hub.RecordVirtualItems(false);
  hub.IsMinimumWithdrawMoney(hub.GetMinimumWithdrawMoney());
  RBManager::SwitchCoinsToMoney(hub.coins());
  FRBManagerServer& server = FRBManagerServer::I();
  server.IsMinimumWithdrawMoney(server.moneyTotal());
  RBManager::SwitchCoinsToMoney(server.coinsTotal());
}

}  // namespace fuzz
