/*
 * Connects the reward layer to the account held by the SDK: WeChat login, profile, avatar, and the
 * coin and money totals. A successful login stores the profile, then the login flag, then tells
 * the caller, while a relogin request clears the flag before its event goes out. The totals come
 * from coinsChangeData once a payment has filled it, and from the SDK until then. Amounts stay in
 * whole cents until they are formatted as yuan.
 */
#include "engine/net/WebCall.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "foundation/text/StringTool.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/wechat/WeChatDataManager.h"

namespace RBSDKWrapper {

using namespace engine;
using namespace DaxNative::Ads;

namespace {

constexpr std::string_view kLoginKey = "wechatLoginState";
constexpr float kCollectLockTime = 0.1f;

// Divides as double so that the cents survive: at 100 cents to the yuan, 150 with two decimals
// reads 1.50.
std::string FormatCents(int cents, int decimals) {
  return DaxUtils::StringTool::Fixed(static_cast<double>(cents) / kCentsPerYuan, decimals);
}

void StoreProfile(const std::string& iconUrl, const std::string& nickname) {
  WeChatData& profile = WeChatDataManager::weChatData();
  profile.iconURL = iconUrl;
  profile.IssiginweChat = true;
  profile.wechatname = nickname;
  WeChatDataManager::Instance().SaveData();
}

}  // namespace

void RBManager::WxLogin(Callback<> loginSucc, Callback<const std::string&> loginFail) {
  // The text has two meanings: the avatar's address on success, the error message on failure. The
  // profile and the flag are stored before loginSucc, so the caller can read both there.
  const auto onAnswer = [=, this](bool success, const std::string& text, const std::string& nickname, int, int) {
    if (!success) return loginFail(text);
    StoreProfile(text, nickname);
    setIsWeChatLogin(true);
    loginSucc();
  };
  Sdk().WxLogin({this, onAnswer});
}

bool RBManager::IsWeChatLogin() const { return Prefs().GetInt(kLoginKey) == 1; }

void RBManager::setIsWeChatLogin(bool isLoggedIn) {
  Prefs().SetInt(kLoginKey, isLoggedIn ? 1 : 0);
  Prefs().Save();
}

// The SDK manager forgets each of these two listeners when it has run, so they register again.

void RBManager::ListenForRelogin() { Sdk().AddReloginCallBack({this, &RBManager::OnReloginCallback}); }

void RBManager::ListenForLoginExit() { Sdk().AddLoginExitCallBack({this, &RBManager::OnLoginExitCallback}); }

void RBManager::OnReloginCallback(const std::string& errMsg) {
  // Registering comes before the event, so a listener is in place again whatever the event's
  // handlers set off.
  ListenForRelogin();
  setIsWeChatLogin(false);
  RBEventManager::Dispatcher(RBEvents::Relogin_Trigger, errMsg);
}

void RBManager::OnLoginExitCallback() {
  ListenForLoginExit();
  RBEventManager::Dispatcher(RBEvents::LoginExit_Trigger);
}

std::string RBManager::GetUid() const { return Sdk().GetUid(); }

std::string RBManager::GetUserName() const { return WeChatDataManager::weChatData().wechatname; }

std::string RBManager::GetQQ() const { return Sdk().GetQQ(); }

bool RBManager::IsFake() const { return Sdk().IsFake(); }

bool RBManager::IsNew() const { return Sdk().IsNew(); }

void RBManager::RequestPermissions() { Sdk().RequestPermissions(); }

void RBManager::RequestCalendarPermission() { Sdk().RequestCalendarPermission(); }

Routine RBManager::LoadWechatHead(Ref<Image> imgHeader) {
  if (WeChatDataManager::weChatData().iconURL.empty()) co_return;
  if (imgHeader) imgHeader->setSprite(nullptr);
  const WebRequest request = WebRequest::Get(WeChatDataManager::weChatData().iconURL);
  // The image may be gone after this wait, so it is tested again below. A decoded avatar is cached
  // either way, and a failed download or decode leaves the cache as it was.
  const WebResponse response = co_await WebCall(request);
  const Texture* picture = response.ok() ? Texture::Decode(response.body) : nullptr;
  if (!picture) {
    LogError(response.ok() ? "The avatar is no picture" : response.error);
    co_return;
  }
  const Sprite* avatar = Sprite::FromTexture(*picture);
  WeChatDataManager::CacheHeadTexture() = avatar;
  if (imgHeader) imgHeader->setSprite(avatar);
}

void RBManager::LoadBase64Img(Image& imgTarget, std::string_view base64) {
  if (base64.empty()) return;
  if (const Texture* picture = Texture::DecodeBase64(base64)) imgTarget.setSprite(Sprite::FromTexture(*picture));
}

int RBManager::coins() const { return coinsChangeData ? coinsChangeData->totalNumber : Sdk().GetCoins(); }

int RBManager::money() const { return coinsChangeData ? coinsChangeData->totalAmount : Sdk().GetCoinsTotal(); }

float RBManager::tomorrowMoney() const { return static_cast<float>(Sdk().GetTomorrowAmount()) / kCentsPerYuan; }

int RBManager::GetTomorrowCoins() const { return Sdk().GetTomorrowCoins(); }

int RBManager::GetYesterdayRewardCoins() const { return Sdk().GetYesterdayRewardCoins(); }

void RBManager::ReceiveAllYesterdayCoins(Callback<const CoinsChangeData&> callback) {
  UIManager::Instance()->LockUserTouch(kCollectLockTime);
  const auto onAnswer = [this, callback](bool success, const CoinsChangeData* change) {
    if (!success) return UIRBTipsCtr::ShowMsg("数据异常，请稍后重试~");
    // Stored before the callback, so that coins() and money() already give the new totals there.
    // On failure the callback does not run.
    coinsChangeData = *change;
    callback(*change);
  };
  Sdk().ReceiveAllYesterdayCoins({this, onAnswer});
}

std::string RBManager::SwitchCoinsToMoney(int coins, int decimals) {
  // Whole cents reach FormatCents, so any part of a cent is dropped: if 100 coins made one cent,
  // 250 coins would be 2 cents, or 0.02 with two decimals.
  return FormatCents(coins / kCoinsPerCent, decimals);
}

std::string RBManager::SwitchCentsToMoney(int cents) { return FormatCents(cents, 2); }

}  // namespace RBSDKWrapper
