/*
 * Binds the members of the WeChat profile and of its withdrawal records to the names used in
 * serialized data.
 */
#include "sdk_bridge/wechat/WeChatData.h"

#include "engine/reflect/Fields.h"

namespace DaxNative::Ads {

void withDrawRecord::Describe(engine::Fields<withDrawRecord>& fields) {
  fields.Add("withDrawTime", &withDrawRecord::withDrawTime).Add("withDrawMoney", &withDrawRecord::withDrawMoney);
}

// The strings are separate from the members, so renaming a member leaves its string unchanged. The
// list relies on the description of `withDrawRecord` for its elements.
void WeChatData::Describe(engine::Fields<WeChatData>& fields) {
  fields.Add("IssiginweChat", &WeChatData::IssiginweChat)
      .Add("iconURL", &WeChatData::iconURL)
      .Add("wechatname", &WeChatData::wechatname)
      .Add("usercoins", &WeChatData::usercoins)
      .Add("usernumber", &WeChatData::usernumber)
      .Add("withDrawRecordList", &WeChatData::withDrawRecordList);
}

}  // namespace DaxNative::Ads
