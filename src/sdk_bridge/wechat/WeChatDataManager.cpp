/*
 * Holds one profile, one avatar pointer and two mission lists in a single shared state, of which
 * only the profile is loaded and saved. The accessors return references into that state, so
 * callers change it in place. A changed profile reaches storage only through `SaveData`.
 */
#include "sdk_bridge/wechat/WeChatDataManager.h"

#include "engine/reflect/Records.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/SaveManager.h"

namespace DaxNative::Ads {

using namespace engine;

namespace {

// Loading and saving must use the same key; with a new one, profiles saved before would no longer
// be found.
constexpr std::string_view kProfileKey = "weChat_data";

struct WeChatState {
  WeChatData profile;
  // A plain pointer: this state does not own or free the sprite.
  const Sprite* avatar = nullptr;
  WithDrawMissionData items;
  TxRecordMissionData records;
};

}  // namespace

void WeChatDataManager::Init() { Instance().LoadData(); }

WeChatData& WeChatDataManager::weChatData() { return Single<WeChatState>().profile; }
const Sprite*& WeChatDataManager::CacheHeadTexture() { return Single<WeChatState>().avatar; }
WithDrawMissionData& WeChatDataManager::withDrawMissionData() { return Single<WeChatState>().items; }
TxRecordMissionData& WeChatDataManager::txRecordmissionData() { return Single<WeChatState>().records; }

void WeChatDataManager::LoadData() {
  // A successful read replaces the whole profile, so calling this again discards changes that were
  // not saved.
  if (auto saved = SaveManager::ReadRecord<WeChatData>(kProfileKey)) weChatData() = std::move(*saved);
}

void WeChatDataManager::SaveData() {
  Prefs().SetString(kProfileKey, ToJson(weChatData()));
  Prefs().Save();
}

}  // namespace DaxNative::Ads
