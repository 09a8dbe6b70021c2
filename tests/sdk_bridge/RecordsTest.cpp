/*
 * Checks two kinds of stored record: an app description parsed from one underscore-separated text,
 * and a profile kept as JSON in the preferences. The profile is a static value that Init fills and
 * SaveData writes back, so a test changes it, restarts and initialises again.
 */
#include "engine/storage/Preferences.h"
#include "sdk_bridge/records/ApkInfoData.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"
#include "support/EngineTest.h"

using namespace DaxNative::Ads;
using namespace engine;

namespace {

TEST(PromotedAppText, IsSplitAtEveryUnderscore) {
  EXPECT_FALSE(ApkInfoData::CreateFromString(""));
  // Parts after the third are dropped, missing ones stay empty or 0, and a state that is not
  // wholly a number, or overflows an int, counts as 0.
  const std::pair<const char*, std::tuple<std::string, std::string, int>> cases[] = {
      {"游戏_icon_7_more", {"游戏", "icon", 7}},
      {"alone", {"alone", "", 0}},
      {"__-1", {"", "", -1}},
      {"a_b_7x", {"a", "b", 0}},
      {"a_b_99999999999", {"a", "b", 0}},
  };
  for (const auto& [text, expected] : cases) {
    const ApkInfoData app = ApkInfoData::CreateFromString(text).value();
    EXPECT_EQ(std::tuple(app.apkName, app.apkIcon, app.apkState), expected) << text;
  }
}

using WeChatProfile = EngineTest;

TEST_F(WeChatProfile, ComesBackAfterARestartInItsStoredForm) {
  WeChatDataManager::weChatData() = {.IssiginweChat = true, .iconURL = "u", .wechatname = "小明"};
  WeChatDataManager::Instance().SaveData();
  Restart();
  WeChatDataManager::Init();
  EXPECT_EQ(WeChatDataManager::weChatData().wechatname, "小明");
  EXPECT_EQ(Prefs().GetString("weChat_data"), R"({"IssiginweChat":true,"iconURL":"u","wechatname":"小明",)"
                                              R"("usercoins":0,"usernumber":0,"withDrawRecordList":[]})");
}

TEST_F(WeChatProfile, ADamagedOneLeavesTheDefaults) {
  // The name is readable here, yet the wrong type of usercoins keeps it from being taken over.
  Prefs().SetString("weChat_data", R"({"wechatname":"小明","usercoins":"x"})");
  WeChatDataManager::Init();
  EXPECT_EQ(WeChatDataManager::weChatData().wechatname, "");
}

}  // namespace
