#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace DaxNative::Ads {

/// One withdrawal in the saved profile.
struct withDrawRecord {
  std::string withDrawTime;
  float withDrawMoney = 0;

  static void Describe(engine::Fields<withDrawRecord>& fields);
};

/// What the game remembers of the player's WeChat account.
struct WeChatData {
  bool IssiginweChat = false;
  std::string iconURL;
  std::string wechatname;
  int usercoins = 0;
  int usernumber = 0;
  std::vector<withDrawRecord> withDrawRecordList;

  static void Describe(engine::Fields<WeChatData>& fields);
};

}  // namespace DaxNative::Ads
