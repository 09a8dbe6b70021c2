/*
 * Fills and shows the health notice. Open picks the text pair for the given type and remembers
 * that type, and the later button press reads it to choose between just closing and also leaving
 * the game. Opening and closing both run through the UIPopAnimate on the same object.
 */
#include "game/health/UITapTapHealthTip.h"

#include "engine/ui/Text.h"
#include "game/health/TapSDKCtrl.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;

namespace {

struct Wording {
  std::string_view description;
  std::string_view button;
};

Wording WordingOf(E_HealthTipType type) {
  switch (type) {
    case E_HealthTipType::Tip:
      return {
          "您当前为未成年账号，已被纳入防沉迷系统。"
          "根据国家相关规定，周五、周六、周日和法定节假日的20:00 至 21:00 时的时段，"
          "可以进行游戏，超出时间后限制游玩",
          "确定"};
    case E_HealthTipType::OverTime:
      return {
          "您当前为未成年账号，已被纳入防沉迷系统。"
          "根据国家相关规定，周五、周六、周日和法定节假日的20:00 至 21:00 时以外为"
          "<color=red>健康保护时段</color>。当前时间段无法游戏，请合理安排时间。",
          "退出游戏"};
  }
  // Reached only by a value outside the two enumerators; both texts are then empty.
  return {};
}

}  // namespace

void UITapTapHealthTip::Describe(Fields<UITapTapHealthTip>& fields) {
  fields.Add("txtDesc", &UITapTapHealthTip::txtDesc)
      .Add("txtBtn", &UITapTapHealthTip::txtBtn)
      .Method("BtnSure", &UITapTapHealthTip::BtnSure);
}

void UITapTapHealthTip::Open(E_HealthTipType type) {
  object().SetActive(true);
  object().SetAsLastSibling();
  object().Get<UIPopAnimate>()->PopStart();
  mType = type;
  const Wording wording = WordingOf(type);
  txtDesc->setText(wording.description);
  txtBtn->setText(wording.button);
}

void UITapTapHealthTip::BtnSure() {
  // The type starts as Tip, so a press before the first Open would only close the notice.
  if (mType == E_HealthTipType::OverTime) TapSDKCtrl::I().LogoutGame();
  Close();
}

void UITapTapHealthTip::Close() { object().Get<UIPopAnimate>()->PopEnd(); }
