#pragma once

#include "foundation/singletons/SingletonBehaviour.h"
#include "sdk_bridge/records/WithDrawMissionData.h"
#include "sdk_bridge/wechat/WeChatData.h"

namespace engine {
struct Sprite;
}

namespace DaxNative::Ads {

/// Keeps the player's WeChat profile between launches, and the latest withdraw lists and avatar while the game runs.
class WeChatDataManager final : public DaxUtils::SingletonBehaviour<WeChatDataManager> {
 public:
  /// The launch hook: loads the saved profile once the first scene is up.
  static void Init();

  static WeChatData& weChatData();
  /// The avatar last downloaded, or null.
  static const engine::Sprite*& CacheHeadTexture();
  static WithDrawMissionData& withDrawMissionData();
  static TxRecordMissionData& txRecordmissionData();

  /// A missing or unreadable profile leaves `weChatData` as it is.
  void LoadData();
  /// Writes the profile to disk at once.
  void SaveData();
};

}  // namespace DaxNative::Ads
