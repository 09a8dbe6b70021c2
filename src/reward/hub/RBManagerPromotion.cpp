/*
 * Shares the game's address, takes in app-install rewards and reports button presses to the SDK.
 * An install reward goes out through the same stored totals and ADRBSucc event as a red-bag video.
 * A press is gathered in positionData over two calls, and the second one sends it.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/reflect/Records.h"
#include "engine/ui/Canvas.h"
#include "game/config/URLConfig.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/hub/Sdk.h"

namespace RBSDKWrapper {

using namespace engine;
using namespace DaxNative::Ads;

namespace {

constexpr int kToFriends = 0;
constexpr int kToMoments = 1;

std::string ShareAddress() {
  const auto own = DictUrl::urlDict().find(URLConfig::I().type);
  return own != DictUrl::urlDict().end() ? own->second : URLConfig::I().shareUrl;
}

}  // namespace

void RBManager::ShareFriends() { Sdk().Share(ShareAddress(), kToFriends); }

void RBManager::ShareMoments() { Sdk().Share(ShareAddress(), kToMoments); }

std::optional<ApkInfoListData> RBManager::GetDLApkInfo() const { return Sdk().GetDLApkInfo(); }

void RBManager::StartTargetApk() { Sdk().StartTargetApk(); }

void RBManager::AppInstallRewardCallback(const CoinsChangeData& inCoinChangeData) {
  coinsChangeData = inCoinChangeData;
  // Set before the event, so that its handlers can tell an install from a video.
  mAdType = RBAdType::InstallApp;
  RBEventManager::Dispatcher(RBEvents::ADRBSucc);
}

void RBManager::GetPosition(const SceneObject& button, bool isDown, std::string_view type, std::string_view caseType) {
  // Only the canvas's scale counts, so that a button that pulses reports one size.
  const Vec2 size = button.transform().size() * Ref(Canvas::RootOf(button))->scaleFactor();
  // The top left corner, with y pointing up and the point taken as the button's centre: a 200 by
  // 100 button at (500, 300) has its corner at (400, 350). A pointer at (450, 330) is then
  // reported as 50 across and 20 down.
  const Vec2 corner = LocalToScreenPoint(button) + Vec2{-size.x, size.y} / 2.0f;
  const Vec2 pointer = Single<Input>().pointerPosition();
  (isDown ? positionData.actionDownX : positionData.actionUpX) = fmt::to_string(pointer.x - corner.x);
  (isDown ? positionData.actionDownY : positionData.actionUpY) = fmt::to_string(corner.y - pointer.y);
  // The press just leaves its offsets in positionData; the release has to follow to send them.
  if (isDown) return;

  positionData.type = type;
  positionData.caseType = caseType;
  positionData.viewOriginRawX = fmt::to_string(corner.x);
  positionData.viewOriginRawY = fmt::to_string(Screen().size().y - corner.y);
  positionData.viewWidth = fmt::to_string(size.x);
  positionData.viewHeight = fmt::to_string(size.y);
  positionData.canvasHeight = fmt::to_string(Screen().height);
  Sdk().OnTargetClicked(ToJson(positionData));
}

}  // namespace RBSDKWrapper
