#include "reward/sign_in/UISignFRBServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/controls/RecyclingList.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/AdButton.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"
#include "reward/events/RBEventManager.h"
#include "reward/hub/RBManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "sdk_bridge/records/SdkText.h"
#include "widgets/index/UISwitchChild.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace RBSDKWrapper;

void UISignFRBServer::Describe(Fields<UISignFRBServer>& fields) {
  fields.Add("txtSign", &UISignFRBServer::txtSign, "the days signed")
      .Add("txtSignToday", &UISignFRBServer::txtSignToday, "today's videos")
      .Add("btnSwitch", &UISignFRBServer::btnSwitch)
      .Add("listView", &UISignFRBServer::listView)
      .Add("btnAd", &UISignFRBServer::btnAd)
      .Method("OnBtnClick", &UISignFRBServer::OnBtnClick);
}

void UISignFRBServer::OnCreate() {
  UIManager::AddBtnListener(object());
  AdButton::Wire(*btnAd, TargetClickedType::RedBag_Sign, {this, &UISignFRBServer::AskForVideo});
}

void UISignFRBServer::OnEnable() {
  RBEventManager::Addlistener(RBEvents::FRBServer_SignData_Dirty, this, &UISignFRBServer::OnSignDataDirty);
}

void UISignFRBServer::OnDisable() {
  RBEventManager::Removelistener(RBEvents::FRBServer_SignData_Dirty, this, &UISignFRBServer::OnSignDataDirty);
}

void UISignFRBServer::Open(Callback<> callback) {
  onClosed = std::move(callback);
  object().SetAsLastSibling();
  object().Get<UIPopAnimate>()->PopStart();

  const bool offersVideos = RBManager::I().adConfig.isShowFreeRBState;
  Log(fmt::format("wwwwwwwwww    {}", DaxNative::Ads::TrueOrFalse(offersVideos)));
  btnAd->SetActive(offersVideos);
  OnSignDataDirty();
}

void UISignFRBServer::Close() {
  object().Get<UIPopAnimate>()->PopEnd();
  std::exchange(onClosed, {})();
}

void UISignFRBServer::OnSignDataDirty() {
  const auto& data = FRBManagerServer::I().signTaskData;
  btnSwitch->object().SetActive(data.has_value());
  if (!data) return;

  const int watched = std::min(data->needViewAdCount, data->alreadyViewAdCount);
  txtSignToday->setText(fmt::format("(观看广告{}/{})", watched, data->needViewAdCount));
  videosMissing = Saturate(std::int64_t{data->needViewAdCount} - watched);
  isSignToday = data->todayAlreadyClockIn;
  btnSwitch->setIndex(static_cast<int>(CurrentLook()));

  mSignItemList = data->listData.data;
  txtSign->setText(std::to_string(mSignItemList.empty() ? 0 : mSignItemList.front().alreadyClockInDays));
  const int count = static_cast<int>(mSignItemList.size());
  if (std::exchange(isFirst, false)) {
    listView->Init(count, this, &UISignFRBServer::RefreshItem);
  } else {
    listView->SetItemCount(count);
  }
}

UISignFRBServer::Look UISignFRBServer::CurrentLook() const {
  if (isSignToday) return Look::Signed;
  if (videosMissing == 0) return Look::Ready;
  return RBManager::I().adConfig.isShowFreeRBState ? Look::NeedsVideos : Look::NeedsVideosElsewhere;
}

RecycledItem* UISignFRBServer::RefreshItem(RecyclingList& list, int index) {
  if (index < 0 || index >= std::ssize(mSignItemList)) return nullptr;
  RecycledItem& item = list.NewItem("UISignItemFRBServer");
  UISignItemFRBServer& row = *item.object().Get<UISignItemFRBServer>();
  if (!std::exchange(item.isInitialised, true)) row.Init();
  row.SetData(mSignItemList[index], index);
  return &item;
}

void UISignFRBServer::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnBack") {
    Close();
  } else if (trsTarget.name() == "btnSign") {
    SignIn();
  }
}

void UISignFRBServer::SignIn() const {
  if (videosMissing > 0) return UIRBTipsCtr::ShowMsg(fmt::format("还需观看{}次广告才能签到", videosMissing));
  FRBManagerServer::I().DoSign();
}

void UISignFRBServer::AskForVideo() {
  RBManager::I().ShowRBVideo(RBAdType::RedBag_Sign, VideoKind::kRedPacket, false, DotRBType::RedBag_Sign);
}
