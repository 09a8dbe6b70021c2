#include "reward/promotions/UIMarquee.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/economy/FRBManagerServer.h"
#include "reward/economy/Money.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 2;
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceFrameRate = 60;
constexpr float kEdgeMargin = 150;
constexpr int kAvatars = 45;
constexpr int kAvatarsPerGroup = 5;
constexpr int kLastPaddedAvatar = 10;
constexpr int kLeastCents = 30;
constexpr int kCentsLimit = 3000;
constexpr int kIdDigits = 4;
constexpr int kDigitLimit = 9;

bool TossCoin() { return Random().Real() < 0.5f; }

}  // namespace

void UIMarquee::Describe(Fields<UIMarquee>& fields) {
  fields.Add("goItem", &UIMarquee::goItem)
      .Add("lineNum", &UIMarquee::lineNum)
      .Add("runSpeed", &UIMarquee::runSpeed)
      .Add("intervalCfg", &UIMarquee::intervalCfg)
      .Add("intervalRangeCfg", &UIMarquee::intervalRangeCfg)
      .Add("intervalCur", &UIMarquee::intervalCur);
}

void UIMarquee::OnStart() {
  scaleRate = Screen().size().x / kReferenceWidth;
  itemH = goItem->transform().size().y;
  goItem->SetActive(false);
  runSpeed *= scaleRate;
  StartRoutine(WaitToRun());
}

Routine UIMarquee::WaitToRun() {
  co_await Seconds(kStartDelay);
  isRun = true;
}

void UIMarquee::OnUpdate() {
  const auto& missions = RBSDKWrapper::FRBManagerServer::I().withDrawMissionData;
  if (!isRun || !missions) return;
  withdrawInfo = missions->amountList;
  if (withdrawInfo.empty()) return;

  if (intervalCur > 0) {
    intervalCur -= Time().delta();
  } else {
    ShowItem();
    intervalCur = intervalCfg + Random().Real(-intervalRangeCfg, intervalRangeCfg);
  }
  MoveLines();
}

void UIMarquee::MoveLines() {
  const Vec3 step{runSpeed * Time().delta() * kReferenceFrameRate, 0, 0};
  for (auto index = std::ssize(runItemList) - 1; index >= 0; --index) {
    SceneObject& line = *runItemList[index];
    const Vec3 place = line.transform().position();
    if (place.x + Ref(line.Child(0))->transform().size().x < -kEdgeMargin) {
      Put(&line);
      runItemList.erase(runItemList.begin() + index);
    } else {
      line.transform().setPosition(place + step);
    }
  }
}

SceneObject& UIMarquee::Get() {
  if (stack.empty()) stack.emplace_back(goItem->Clone(&object()));
  SceneObject& line = *stack.back();
  stack.pop_back();
  line.setName(goItem->name());
  line.transform().setLocalScale(goItem->transform().localScale());
  line.SetActive(true);
  return line;
}

void UIMarquee::Put(SceneObject* line) {
  if (!line) return;
  line->SetActive(false);
  line->SetParent(&object());
  if (std::ranges::find(stack, line, &Ref<SceneObject>::get) == stack.end()) stack.emplace_back(line);
}

void UIMarquee::ShowItem() {
  if (withdrawInfo.empty()) return;
  SceneObject& line = Get();
  const float rise = itemH * static_cast<float>(nextLineIndex) * scaleRate;
  line.transform().setPosition({Screen().size().x + kEdgeMargin * scaleRate, transform().position().y + rise, 0});
  nextLineIndex = DrawOtherLine();

  const std::string avatar = DrawAvatar();
  Ref(line.Get<UIMarqueeItem>())->Refresh(avatar, DrawCents());
  runItemList.emplace_back(line);
}

int UIMarquee::DrawOtherLine() const {
  if (lineNum < 2) return 0;
  const bool goesDown = nextLineIndex > 0 && (nextLineIndex == lineNum - 1 || TossCoin());
  return goesDown ? Random().Int(0, nextLineIndex) : Random().Int(nextLineIndex + 1, lineNum);
}

std::string UIMarquee::DrawAvatar() {
  const int number = Random().Int(lastHeaderIndex, lastHeaderIndex + kAvatarsPerGroup);
  lastHeaderIndex += kAvatarsPerGroup;
  if (lastHeaderIndex >= kAvatars) lastHeaderIndex = 1;
  return fmt::format("pic_0{}{}", number <= kLastPaddedAvatar ? "0" : "", number);
}

int UIMarquee::DrawCents() const {
  const int listed = withdrawInfo[Random().Int(0, static_cast<int>(withdrawInfo.size()))].amount;
  return TossCoin() ? Random().Int(kLeastCents, kCentsLimit) : listed;
}

void UIMarqueeItem::Describe(Fields<UIMarqueeItem>& fields) {
  fields.Add("txtMsg", &UIMarqueeItem::txtMsg).Add("imgHeader", &UIMarqueeItem::imgHeader);
}

void UIMarqueeItem::Refresh(std::string_view spName, int cents) {
  imgHeader->setSprite(Sprite::Load(fmt::format("WxHeader/{}", spName)));
  std::string id;
  for (int digit = 0; digit < kIdDigits; ++digit) id += std::to_string(Random().Int(0, kDigitLimit));
  txtMsg->setText(fmt::format("<color=#5E2800>恭喜</color>1***{}<color=#5E2800>提现</color><color=red>{}元</color>", id,
                              RBSDKWrapper::PlainYuan(cents)));
}
