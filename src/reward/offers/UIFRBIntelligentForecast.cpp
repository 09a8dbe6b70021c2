#include "reward/offers/UIFRBIntelligentForecast.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "reward/controllers/RBCtrl.h"
#include "reward/hub/RBManager.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kReadingTime = 1.7f;
constexpr float kLingerTime = 0.2f;

}  // namespace

void UIFRBIntelligentForecast::Describe(Fields<UIFRBIntelligentForecast>& fields) {
  fields.Inherit<RewardDialog>().Add("txtDesc", &UIFRBIntelligentForecast::txtDesc);
}

UIFRBIntelligentForecast::UIFRBIntelligentForecast() : videoArr{std::string(RBAdType::RedBag_Open)} {}

bool UIFRBIntelligentForecast::ReplacesOffers() { return !RBManager::I().isOpen && RBManager::I().IsIBU(); }

void UIFRBIntelligentForecast::Open(std::string_view fullScreenAdType) {
  // A second opening takes the place of the first, but a passed level must still get its window.
  mIsFullScreenAd_passLv =
      fullScreenAdType == RBAdType::FullScreenVideo_PassLv || (isShowing() && mIsFullScreenAd_passLv);
  StopAllRoutines();
  OpenDialog();
  RefreshDesc(fullScreenAdType);
  StartRoutine(ShowFullScreenAd(std::string(fullScreenAdType)));
}

void UIFRBIntelligentForecast::RefreshDesc(std::string_view fullScreenAdType) {
  if (fullScreenAdType == RBAdType::FullScreenVideo_PassLv || fullScreenAdType == RBAdType::RedBag_Open) {
    txtDesc->setText("智能预估，马上提现");
  } else if (fullScreenAdType == RBAdType::FullScreenVideo_Other) {
    txtDesc->setText("钱币多多，马上提现");
  }
}

Routine UIFRBIntelligentForecast::ShowFullScreenAd(std::string fullScreenAdType) {
  co_await Seconds(kReadingTime);
  RBManager& hub = RBManager::I();
  if (std::ranges::count(videoArr, fullScreenAdType) > 0 || hub.isBiggerVideoAdPoint()) {
    hub.ShowVideo(fullScreenAdType, false, false, DotRBType::Common_AD, true);
  } else {
    hub.ShowFullScreenVideoAd(fullScreenAdType);
  }
  co_await Seconds(kLingerTime);
  Close();
}

void UIFRBIntelligentForecast::Close() {
  if (mIsFullScreenAd_passLv) RBCtrl::I()->passLvPopUpState = true;
  CloseDialog();
}
