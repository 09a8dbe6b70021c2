/*
 * Pops dialogs in and out and keeps one count of the open ones, shared by all instances. The first
 * counted dialog swaps the banner for the native ad, and the last one to leave swaps them back.
 * Each instance remembers whether it is counted, so repeated opening, or closing followed by
 * disabling, changes the count once.
 */
#include "reward/dialogs/UIAlertOpen.h"

#include "foundation/windows/UIManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kTouchLockTime = 0.2f;

struct OpenDialogs {
  int count = 0;
};

}  // namespace

void UIAlertOpen::Describe(Fields<UIAlertOpen>& fields) {
  fields.Add("IsShowNativeAd", &UIAlertOpen::IsShowNativeAd).Add("trsContent", &UIAlertOpen::trsContent);
}

int UIAlertOpen::mNavativeAdDialogNums() { return Single<OpenDialogs>().count; }

// The laid-out anchors must be saved before the first Open, because JoinCount overwrites them.
void UIAlertOpen::OnCreate() {
  if (!trsContent) return;
  _anchorMin = trsContent->transform().anchorMin();
  _anchorMax = trsContent->transform().anchorMax();
}

void UIAlertOpen::Open() {
  if (IsShowNativeAd) JoinCount();
  UIManager::Instance()->LockUserTouch(kTouchLockTime);
  if (auto* animation = object().Get<UIPopAnimate>()) animation->PopStart();
}

void UIAlertOpen::Close(Callback<> call) {
  // The count is left before the pop-out, so the ad and the install check don't wait for the
  // animation.
  if (LeaveCount()) RBEventManager::Dispatcher(RBEvents::InstallAppCheck);
  UIManager::Instance()->LockUserTouch(kTouchLockTime);
  if (auto* animation = object().Get<UIPopAnimate>()) animation->PopEnd(std::move(call));
}

void UIAlertOpen::JoinCount() {
  if (std::exchange(isCounted, true)) return;
  bool hasAd = false;
  // If A opens and then B, only A raises the count to 1 and asks for the ad. B makes it 2 and
  // stretches its content over the full area.
  if (++Single<OpenDialogs>().count == 1) {
    RBManager::I().CloseBanner();
    hasAd = RBManager::I().ShowHbNativeAd(RBManager::kNativeAdMargin);
    RBManager::I().isNoShowBanner = false;
  }
  if (trsContent) trsContent->transform().setAnchors(hasAd ? _anchorMin : Vec2{0}, hasAd ? _anchorMax : Vec2{1});
}

bool UIAlertOpen::LeaveCount() {
  // An uncounted dialog stops at the first test and never lowers the count. From 2 the count drops
  // to 1 and the ad stays. From 1 it drops to 0 and the ad closes.
  if (!std::exchange(isCounted, false) || --Single<OpenDialogs>().count > 0) return false;
  RBManager::I().CloseHbNativeAd();
  // JoinCount cleared this flag when the first dialog opened, so if it is set now, it was set
  // while dialogs were up, and the banner stays away.
  if (!RBManager::I().isNoShowBanner) RBManager::I().ShowBanner();
  return true;
}
