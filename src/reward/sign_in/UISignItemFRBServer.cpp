#include "reward/sign_in/UISignItemFRBServer.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/economy/FRBManagerServer.h"
#include "widgets/index/UISwitchChild.h"

using namespace engine;
using namespace RBSDKWrapper;

void UISignItemFRBServer::Describe(Fields<UISignItemFRBServer>& fields) {
  fields.Add("reward", &UISignItemFRBServer::reward)
      .Add("desc", &UISignItemFRBServer::desc)
      .Add("pg", &UISignItemFRBServer::pg)
      .Add("btnSwitch", &UISignItemFRBServer::btnSwitch)
      .Add("index", &UISignItemFRBServer::index)
      .Method("OnBtnClick", &UISignItemFRBServer::OnBtnClick);
}

void UISignItemFRBServer::Init() { UIManager::AddBtnListener(object()); }

void UISignItemFRBServer::SetData(const DaxNative::Ads::SignTaskItemData& data, int listIndex) {
  _data = data;
  index = listIndex;
  reward->setText(data.amountDesc);
  desc->setText(data.title);

  const bool isReached = data.alreadyClockInDays >= data.needClockInDays;
  btnSwitch->setIndex(static_cast<int>(isReached ? E_SignFRBServerState::Gain : E_SignFRBServerState::Progress));
  if (!isReached) pg->setText(fmt::format("({}/{})", data.alreadyClockInDays, data.needClockInDays));
}

void UISignItemFRBServer::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() != "btnGain") return;
  FRBManagerServer::I().GetSignReward(_data.day);
}
