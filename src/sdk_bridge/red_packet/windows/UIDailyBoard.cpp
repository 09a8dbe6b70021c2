/*
 * Draws the seven-day sign-in from the shared record and turns a press into a money video. The
 * press signs nothing yet: SignDay starts the video, and OnMoneyClose counts the day when the
 * money window has closed, then redraws. A failed video leaves both the record and the display as
 * they were.
 */
#include "sdk_bridge/red_packet/windows/UIDailyBoard.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "reward/events/RBEvents.h"
#include "sdk_bridge/red_packet/RedpacketManager.h"
#include "widgets/gray/UIImageGray.h"
#include "widgets/waves/BhvSine.h"

namespace DaxNative::RedPacket {

using namespace engine;

namespace {

// Refresh looks these up with a bounds check, so the layout may hold at most seven children.
constexpr std::array kDayNames{"一", "二", "三", "四", "五", "六", "七"};

}  // namespace

void UIDailyBoard::Describe(Fields<UIDailyBoard>& fields) {
  fields.Add("layout", &UIDailyBoard::layout, "the parent of the seven days")
      .Add("signButton", &UIDailyBoard::signButton)
      .Add("signAmountText", &UIDailyBoard::signAmountText)
      .Method("OnButtonDown", &UIDailyBoard::OnButtonDown);
}

void UIDailyBoard::Init() {
  PopIn();
  Refresh();
  Report("meiriqiandao");
}

void UIDailyBoard::Refresh() {
  const RedpacketData& data = RedpacketManager::redpacketData();
  for (int day = 0; day < layout->childCount(); ++day) {
    SceneObject& cell = *layout->Child(day);
    Write(cell, "Text", fmt::format("第{}天", kDayNames.at(day)));
    // dailyDay is a count and `day` starts at 0: a count of 3 marks children 0, 1 and 2.
    cell.Find("Sign")->SetActive(day < data.dailyDay);
  }

  const bool isSigned = data.hasDailySigned;
  SceneObject& button = signButton->object();
  Write(button, ".", isSigned ? "已签到" : "点击签到");
  button.Get<BhvSine>()->setEnabled(!isSigned);
  button.Get<UIImageGraySingle>()->setIsGray(isSigned);
  signButton->setInteractable(!isSigned);
  signAmountText->setText(fmt::format("当前已累计签到{0}天", data.dailyDay));
}

void UIDailyBoard::OnButtonDown(const std::string& type) {
  if (type == "sign") {
    Report("qiandao");
    SignDay();
  } else if (type == "close") {
    Raise(RBSDKWrapper::RBEvents::OnWindowClose);
    PopOut();
  }
}

void UIDailyBoard::SignDay() {
  RedpacketManager& manager = RedpacketManager::Instance();
  // Asked before the video, so that a day already signed does not cost one. SignDaily asks again
  // when the money is in.
  if (manager.CanDailySign()) manager.ShowMoneyVideo({this, &UIDailyBoard::OnMoneyClose});
}

void UIDailyBoard::OnMoneyClose(bool succeed) {
  if (!succeed) return;
  // Saves by itself when the day counts, so nothing else needs saving here.
  RedpacketManager::Instance().SignDaily();
  Refresh();
}

}  // namespace DaxNative::RedPacket
