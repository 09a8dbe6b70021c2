#include "reward/promotions/PBActivityAnim.h"

#include <fmt/format.h>

#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/sound/AudioManager.h"
#include "reward/hub/DotCommand.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/hub/Sdk.h"
#include "widgets/windows/UIPopAnimate.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kFirstNoticeDelay = 1;
constexpr float kNoticeInterval = 2;
constexpr float kFireworksInterval = 3;
constexpr float kEdgeOn = 90;
constexpr float kLeftBannerTilt = -20.3f;
constexpr float kRightBannerTilt = 17.1f;

constexpr int kFirstYuan = 100;
constexpr int kYuanPerTick = 10;
constexpr int kPromisedYuan = 1000;
constexpr double kLastCount = 999.99;
constexpr float kTickTime = 0.01f;
constexpr float kCounterRest = 0.5f;
constexpr float kCounterVolume = 0.9f;

/// A title bounces in through three poses.
struct Pose {
  float y, scale;
};
using Bounce = std::array<Pose, 3>;
constexpr Bounce kFirstHeadline{{{700, 1.2f}, {650, 0.9f}, {675, 1.3f}}};
constexpr Bounce kLastHeadline{{{520, 1.2f}, {550, 1}, {530, 1.3f}}};
constexpr Bounce kSubtitle{{{500, 1.2f}, {530, 0.9f}, {512, 1}}};
constexpr float kTitleX = -6.8f;
constexpr float kPoseTime = 0.15f;

void AppendBounce(TweenSequence sequence, SceneObject& title, const Bounce& bounce) {
  for (const auto [y, scale] : bounce) {
    sequence.Append(tween::MoveLocal(title, {kTitleX, y, 0}, kPoseTime)).Join(tween::Scale(title, scale, kPoseTime));
  }
}

void AppendRise(TweenSequence sequence, CanvasGroup& amount, Vec3 to) {
  sequence.Append(tween::MoveLocal(amount.object(), to, 1)).Join(tween::Fade(amount, 1, 0.8f));
}

void SetYaw(SceneObject& card, float degrees) { card.transform().setLocalEulerAngles({0, degrees, 0}); }

/// About the vertical axis, between the very angles given.
Tween Flip(SceneObject& card, float from, float to, float seconds) {
  return tween::Number(card, from, to, seconds, [&card](float degrees) { SetYaw(card, degrees); });
}

void PlaySound(std::string_view name) { AudioManager::Instance().Play(name); }

}  // namespace

void PBActivityAnim::Describe(Fields<PBActivityAnim>& fields) {
  fields.Add("anim1", &PBActivityAnim::anim1)
      .Add("anim2", &PBActivityAnim::anim2)
      .Add("anim3", &PBActivityAnim::anim3)
      .Add("anim4", &PBActivityAnim::anim4)
      .Add("anim1_Tran_PBIcon", &PBActivityAnim::anim1_Tran_PBIcon)
      .Add("anim1_Tran_title1", &PBActivityAnim::anim1_Tran_title1)
      .Add("anim1_Tran_title2", &PBActivityAnim::anim1_Tran_title2)
      .Add("anim1_Tran_100Icon", &PBActivityAnim::anim1_Tran_100Icon)
      .Add("anim1_Btn", &PBActivityAnim::anim1_Btn)
      .Add("anim1_Effect1", &PBActivityAnim::anim1_Effect1)
      .Add("anim1_Effect2", &PBActivityAnim::anim1_Effect2)
      .Add("anim1_tex100", &PBActivityAnim::anim1_tex100)
      .Add("anim2_BG", &PBActivityAnim::anim2_BG)
      .Add("anim2_title1", &PBActivityAnim::anim2_title1)
      .Add("anim2_title2", &PBActivityAnim::anim2_title2)
      .Add("anim2_title3", &PBActivityAnim::anim2_title3)
      .Add("numTex", &PBActivityAnim::numTex)
      .Add("anim3_Tran_Money", &PBActivityAnim::anim3_Tran_Money)
      .Add("anim3_Btn", &PBActivityAnim::anim3_Btn)
      .Add("anim3_Effect1", &PBActivityAnim::anim3_Effect1)
      .Add("anim3_Numtex", &PBActivityAnim::anim3_Numtex)
      .Add("anim4_BG", &PBActivityAnim::anim4_BG)
      .Add("anim4_LeftBG", &PBActivityAnim::anim4_LeftBG)
      .Add("anim4_RightBG", &PBActivityAnim::anim4_RightBG)
      .Add("anim4_Title1", &PBActivityAnim::anim4_Title1)
      .Add("anim4_Title2", &PBActivityAnim::anim4_Title2)
      .Add("anim4_Btn", &PBActivityAnim::anim4_Btn)
      .Add("anim4_Effect1", &PBActivityAnim::anim4_Effect1)
      .Add("anim4_Effect2", &PBActivityAnim::anim4_Effect2)
      .Add("anim4_moneyTxt", &PBActivityAnim::anim4_moneyTxt)
      .Add("start100IconPos", &PBActivityAnim::start100IconPos)
      .Add("end100IconPos", &PBActivityAnim::end100IconPos)
      .Add("withdrawItem", &PBActivityAnim::withdrawItem)
      .Add("withdrawItemParent", &PBActivityAnim::withdrawItemParent)
      .Method("PlayAnim3", &PBActivityAnim::PlayAnim3)
      .Method("PlayFireworks", &PBActivityAnim::PlayFireworks)
      .Method("PlayWithdrawTips", &PBActivityAnim::PlayWithdrawTips);
}

void PBActivityAnim::OnStart() {
  const auto wire = [this](Button& button, void (PBActivityAnim::*next)()) {
    button.onClick.Add([] { PlaySound(E_RBAudioType::Reward_Point); });
    button.onClick.Add({this, next});
  };
  wire(*anim1_Btn, &PBActivityAnim::PlayAnim2);
  wire(*anim3_Btn, &PBActivityAnim::PlayAnim4);
  wire(*anim4_Btn, &PBActivityAnim::Finish);
  InitNoticePool();
}

void PBActivityAnim::Open(Callback<> inCallback) {
  callback = std::move(inCallback);
  Prefs().SetBool(kShownKey, true);
  Ref(object().Get<UIPopAnimate>())->PopStart();
  StartPlayAnim();
  object().SetAsLastSibling();
}

void PBActivityAnim::StartPlayAnim() {
  CallRepeating("PlayWithdrawTips", kFirstNoticeDelay, kNoticeInterval);
  InitUiDefault();
  PlaySound("RBTips");
  PlayAnim1();
  Sdk().FunReprt(std::string(DotCommand::Dot_1000AnimStart), "");
}

void PBActivityAnim::InitUiDefault() {
  anim1_Btn->setInteractable(false);
  anim4_Btn->setInteractable(true);
  for (SceneObject* part : {anim1, anim2, anim3, anim4, anim1_Effect1, anim1_Effect2, anim4_Effect1, anim4_Effect2,
                            anim4_LeftBG, anim4_RightBG}) {
    part->SetActive(false);
  }
  for (SceneObject* card : {anim1_Tran_PBIcon, anim2_BG}) SetYaw(*card, kEdgeOn);
  for (SceneObject* part : {anim1_Tran_title1, anim1_Tran_title2, anim4_BG, anim4_Title1, anim4_Title2}) {
    part->transform().setLocalScale(0.0f);
  }
  for (CanvasGroup* amount : {anim1_Tran_100Icon, anim3_Tran_Money}) amount->setAlpha(0);
  anim4_LeftBG->transform().setLocalEulerAngles({0, 0, kLeftBannerTilt});
  anim4_RightBG->transform().setLocalEulerAngles({0, 0, kRightBannerTilt});
}

void PBActivityAnim::PlayAnim1() {
  anim1_Tran_100Icon->transform().setLocalPosition(start100IconPos);
  anim1->SetActive(true);
  anim1_tex100->setText("100<size=60>元</size>");
  PlaySound("PR_Rotation");

  const TweenSequence show = tween::Sequence(*this);
  show.Append(Flip(*anim1_Tran_PBIcon, kEdgeOn, 0, 0.2f).Loops(2)).Append(Flip(*anim1_Tran_PBIcon, 0, 360, 0.5f));
  AppendBounce(show, *anim1_Tran_title1, kFirstHeadline);
  show.AppendCallback({this, [this] {
                         anim1_Effect2->SetActive(true);
                         anim1_Btn->setInteractable(true);
                       }});
  AppendBounce(show, *anim1_Tran_title2, kSubtitle);
  AppendRise(show, *anim1_Tran_100Icon, end100IconPos);
  show.OnComplete({this, [this] {
                     PlaySound("Bg_Light");
                     anim1_Effect1->SetActive(true);
                   }});
}

void PBActivityAnim::PlayAnim2() {
  anim1->SetActive(false);
  anim2->SetActive(true);
  Flip(*anim2_BG, kEdgeOn, 0, 1);
  AudioManager::Instance().Play("Num_Add", kCounterVolume);
  StartRoutine(CountUp());
}

Routine PBActivityAnim::CountUp() {
  ShowNumber(kFirstYuan, false);
  co_await Seconds(kCounterRest);
  for (int yuan = kFirstYuan + kYuanPerTick; yuan < kPromisedYuan; yuan += kYuanPerTick) {
    ShowNumber(yuan, true);
    co_await Seconds(kTickTime);
  }
  ShowNumber(kLastCount, false);
  co_await Seconds(kCounterRest);

  anim2_title1->SetActive(false);
  anim2_title2->SetActive(true);
  anim2_title3->SetActive(true);
  tween::Scale(*anim2_title2, 1, 0.5f);
  tween::Scale(*anim2_title3, 1, 0.5f).OnComplete({this, [this] { CallLater("PlayAnim3", 1); }});
}

void PBActivityAnim::ShowNumber(double num, bool isRandom) {
  const auto digits = GetStrArray(num, isRandom);
  for (std::size_t place = 0; place < digits.size(); ++place) numTex.at(place)->setText(std::string(1, digits[place]));
}

std::array<char, 5> PBActivityAnim::GetStrArray(double num, bool isRandom) {
  std::string text = fmt::format("{:.2f}", num);
  std::erase_if(text, [](char sign) { return sign < '0' || sign > '9'; });
  std::array digits{'0', '0', '0', '0', '0'};
  text.copy(digits.data(), digits.size());
  if (isRandom) {
    digits[3] = static_cast<char>('0' + Random().Int(0, 5));
    digits[4] = static_cast<char>('0' + Random().Int(5, 9));
  }
  return digits;
}

void PBActivityAnim::PlayAnim3() {
  anim2->SetActive(false);
  anim3->SetActive(true);
  anim3_Tran_Money->transform().setLocalPosition(start100IconPos);
  AppendRise(tween::Sequence(*this), *anim3_Tran_Money, end100IconPos);
  anim3_Effect1->SetActive(true);
  anim3_Numtex->setText("999<size=60>元</size>");
  PlayFireworks();
  CallRepeating("PlayFireworks", kFireworksInterval, kFireworksInterval);
}

void PBActivityAnim::PlayFireworks() { PlaySound("Fireworks"); }

void PBActivityAnim::PlayAnim4() {
  CancelCalls("PlayFireworks");
  anim3->SetActive(false);
  anim4->SetActive(true);
  PlaySound("Receive1000");
  anim4_moneyTxt->setText("1000<size=60>元</size>");
  SetYaw(*anim1_Tran_PBIcon, kEdgeOn);

  const TweenSequence show = tween::Sequence(*this);
  show.Append(tween::Scale(*anim4_BG, 1.2f, 0.3f)).Append(tween::Scale(*anim4_BG, 1, 0.3f));
  show.AppendCallback({this, [this] {
                         anim4_LeftBG->SetActive(true);
                         anim4_RightBG->SetActive(true);
                       }});
  show.Append(tween::RotateLocal(*anim4_LeftBG, Vec3{0}, 0.3f)).Join(tween::RotateLocal(*anim4_RightBG, Vec3{0}, 0.3f));
  AppendBounce(show, *anim4_Title2, kSubtitle);
  AppendBounce(show, *anim4_Title1, kLastHeadline);
  show.OnComplete({this, [this] {
                     anim4_Effect1->SetActive(true);
                     anim4_Effect2->SetActive(true);
                     PlaySound("Coin");
                   }});
}

void PBActivityAnim::Finish() {
  // A second press during the pop-out would report and open the entrance again.
  anim4_Btn->setInteractable(false);
  CancelCalls("PlayWithdrawTips");
  Ref(object().Get<UIPopAnimate>())->PopEnd({this, &PBActivityAnim::RecycleAllNotices});
  Sdk().FunReprt(std::string(DotCommand::Dot_1000AnimComplete), "");
  Sdk().Show1000Entrance();
  callback();
}
