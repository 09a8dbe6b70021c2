/*
 * Runs the lottery: a light steps round the slots while the border lights race, and comes to rest
 * on a coin slot picked beforehand. Open takes the number of chances as the number of spins, Run
 * uses one up, and Close removes the spent chances from the record. The stage goes from Idle to
 * Running to Stopping and back, and decides whether the buttons answer and whether OnUpdate steps
 * the light. The prize itself comes from the reward window that HandleReward opens.
 */
#include "reward/extras/UIFRBTurntable.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/windows/UIManager.h"
#include "game/effects/BhvParticle.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/extras/UIDotMove.h"
#include "reward/extras/UIFRBExtraGainRB.h"
#include "reward/hub/E_RBAudioType.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "widgets/gray/UIImageGray.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

// In seconds.
constexpr float kRunTime = 5;
// Times between two steps of the light, so a smaller value means a faster light.
constexpr float kFirstStep = 1;
constexpr float kQuickestStep = 0.08f;
constexpr float kLastStep = 0.35f;
constexpr float kPauseAfterBurst = 0.5f;

}  // namespace

void UIFRBTurntable::Describe(Fields<UIFRBTurntable>& fields) {
  fields.Inherit<RewardDialog>()
      .Add("trsItemRoot", &UIFRBTurntable::trsItemRoot, "its children are the slots, each with a toggle")
      .Add("trsDotRoot", &UIFRBTurntable::trsDotRoot)
      .Add("txtTurntableTimes", &UIFRBTurntable::txtTurntableTimes)
      .Add("trsBtnClick", &UIFRBTurntable::trsBtnClick)
      .Add("trsBtnClose", &UIFRBTurntable::trsBtnClose)
      .Add("ps_btnClick", &UIFRBTurntable::ps_btnClick)
      .Add("ps_end", &UIFRBTurntable::ps_end)
      .Add("ps_btnNormal", &UIFRBTurntable::ps_btnNormal);
}

void UIFRBTurntable::OnCreate() {
  RewardDialog::OnCreate();
  for (int slot = 0; slot < trsItemRoot->childCount(); ++slot) {
    // Matches "coin" anywhere in the name. At least one slot has to match, as Run draws its target
    // from this list.
    if (trsItemRoot->Child(slot)->name().find("coin") != std::string::npos) coinArr.push_back(slot);
  }
}

void UIFRBTurntable::Open() {
  mTurntableLeftTimes = static_cast<int>(FRBDataManager::I().extraWithdrawChanceList().size());
  ps_btnNormal->SetActive(true);
  OpenDialog();
  SetStage(Stage::Idle);
  RefreshTurntableTimes();
}

void UIFRBTurntable::Close() {
  CloseDialog();
  // A copy, because the record shrinks inside the loop.
  std::vector<std::int64_t> chances = FRBDataManager::I().extraWithdrawChanceList();
  // Chances beyond the spins left are the spent ones, taken from the back: 3 chances with 1 spin
  // left lose the last two.
  for (; std::ssize(chances) > mTurntableLeftTimes; chances.pop_back()) {
    // Tells the chance's row first, then takes the chance out of the record.
    RBEventManager::Dispatcher(RBEvents::FRBExtrawTurntableClose, chances.back());
    FRBDataManager::I().RemoveExtraWithdrawChance(chances.back());
  }
}

void UIFRBTurntable::SetStage(Stage next) {
  stage = next;
  trsBtnClick->setIsGray(stage != Stage::Idle);
  trsBtnClose->SetActive(stage == Stage::Idle);
}

void UIFRBTurntable::RefreshTurntableTimes() {
  txtTurntableTimes->setText(fmt::format("(<color=red>{}次</color>)", mTurntableLeftTimes));
}

void UIFRBTurntable::OnBtnClick(SceneObject& trsTarget) {
  if (trsTarget.name() == "btnClick" && stage == Stage::Idle) BtnClick();
  if (trsTarget.name() == "btnClose") Close();
}

void UIFRBTurntable::BtnClick() {
  if (mTurntableLeftTimes <= 0) return UIRBTipsCtr::ShowMsg("抽奖次数不足，请多多游戏增加抽奖次数!");
  ps_btnClick->Play();
  ps_btnNormal->SetActive(false);
  Run();
}

void UIFRBTurntable::Run() {
  // The stopping slot is settled before the light moves; the steps that follow only lead up to it.
  mTargetIndex = coinArr.at(Random().Int(0, static_cast<int>(coinArr.size())));
  SetStage(Stage::Running);
  mTimeCur = mInterval = kFirstStep;
  mRunTime = kRunTime;
  // Shortens the step from 1 to 0.08 seconds, holds it, then stretches it to 0.35. The border
  // lights get the same run time and speed up and slow down in the same quarters.
  tween::Sequence(*this)
      .Append(tween::Field(*this, &UIFRBTurntable::mInterval, kQuickestStep, kRunTime / 4))
      .AppendInterval(kRunTime / 2)
      .Append(tween::Field(*this, &UIFRBTurntable::mInterval, kLastStep, kRunTime / 4));
  trsDotRoot->Run(kRunTime);
  Light(0);
  AudioManager::Instance().Play(E_RBAudioType::Spinning_01);
  // Lowers the window's own count only. The record keeps the chance until Close, which is why a
  // refused spin can be given back by raising this count.
  --mTurntableLeftTimes;
  RefreshTurntableTimes();
}

void UIFRBTurntable::OnUpdate() {
  if (stage != Stage::Running) return;
  mRunTime -= Time().delta();
  mTimeCur -= Time().delta();
  if (mTimeCur > 0) return;
  // Reads the tweened interval afresh at each step, which is what makes the light speed up and
  // slow down.
  mTimeCur = mInterval;
  Light((mOnIndex + 1) % trsItemRoot->childCount());
  // When the time is up the light walks on to the target. On slot 3 of 8 with target 2, that is
  // seven more steps, about 2.5 seconds at 0.35 each.
  if (mRunTime <= 0 && mOnIndex == mTargetIndex) StartRoutine(HandleReward());
}

void UIFRBTurntable::Light(int slot) {
  mOnIndex = slot;
  trsItemRoot->Child(slot)->Get<Toggle>()->setIsOn(true);
}

Routine UIFRBTurntable::HandleReward() {
  // Leaving Running stops OnUpdate from moving the light on, or starting this routine again,
  // during the wait below.
  SetStage(Stage::Stopping);
  AudioManager::Instance().Play(E_RBAudioType::Reward_Point);
  ps_end->transform().setPosition(trsItemRoot->Child(mOnIndex)->transform().position());
  ps_end->Play();
  // Lets the burst play out, plus half a second, before the reward window covers it.
  co_await Seconds(ps_end->particleMaxTime() + kPauseAfterBurst);
  // Brings back the spin and close buttons for when the reward window has gone.
  SetStage(Stage::Idle);
  // A prize that the server refuses has cost nothing, so its spin is there again.
  const auto giveBack = [this] {
    ++mTurntableLeftTimes;
    RefreshTurntableTimes();
  };
  UIManager::Instance()->OpenWindow<UIFRBExtraGainRB>()->Open({this, giveBack});
}
