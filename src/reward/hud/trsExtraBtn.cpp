/*
 * Runs the lottery button: it shows how many extra-withdraw chances are held or how many games the
 * next one needs, and opens the withdraw window when there is one. Refresh() takes the count from
 * FRBDataManager, and both the click and the animation use that stored number. Events trigger it,
 * and so does a check every second while chances exist. The animation is frozen except while it
 * creeps toward a requested progress.
 */
#include "reward/hud/trsExtraBtn.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/windows/UIManager.h"
#include "reward/dialogs/RewardDialog.h"
#include "reward/economy/FRBDataManager.h"
#include "reward/economy/FRBManager.h"
#include "reward/events/RBEventManager.h"
#include "reward/tips/UIRBTipsCtr.h"
#include "reward/withdraw/UIRBWithdrawCash.h"

using namespace engine;
using namespace RBSDKWrapper;

namespace {

constexpr float kCheckInterval = 1;
constexpr float kCreepSpeed = 0.1f;

}  // namespace

void trsExtraBtn::Describe(Fields<trsExtraBtn>& fields) {
  fields.Add("mAor", &trsExtraBtn::mAor)
      .Add("txtGainTimes", &trsExtraBtn::txtGainTimes)
      .Add("txtTitle", &trsExtraBtn::txtTitle)
      .Add("goExtraGainRoot", &trsExtraBtn::goExtraGainRoot, "the badge with the count")
      .Add("goLight", &trsExtraBtn::goLight)
      .Method("OnBtnClick", &trsExtraBtn::OnBtnClick);
}

void trsExtraBtn::OnStart() {
  UIManager::AddBtnListener(object());
  // Holds the animation still until setProgress() gives it somewhere to go.
  mAor->setSpeed(0);
  Refresh();
}

void trsExtraBtn::OnEnable() {
  RBEventManager::Addlistener(RBEvents::NextLv, this, &trsExtraBtn::Refresh);
  RBEventManager::Addlistener(RBEvents::FRBExtraWithdrawChange_Dirty, this, &trsExtraBtn::Refresh);
}

void trsExtraBtn::OnDisable() {
  RBEventManager::Removelistener(RBEvents::NextLv, this, &trsExtraBtn::Refresh);
  RBEventManager::Removelistener(RBEvents::FRBExtraWithdrawChange_Dirty, this, &trsExtraBtn::Refresh);
}

void trsExtraBtn::OnUpdate() {
  mCheckInterval -= Time().delta();
  if (mCheckInterval <= 0) {
    mCheckInterval = kCheckInterval;
    // An empty list is left to the events, which also call Refresh().
    if (!FRBDataManager::I().extraWithdrawChanceList().empty()) Refresh();
  }
  // The animator runs on by itself, so its position is compared each frame and it is stopped once
  // it has reached the target. With a target of 0.4 it halts on the first frame at or beyond 0.4.
  // While chances are held this stop does not apply.
  if (mGainTimes == 0 && isDirty && mAor->normalizedTime() >= mProgress) {
    isDirty = false;
    mAor->setSpeed(0);
  }
}

void trsExtraBtn::Refresh() {
  // Everything below, as well as OnBtnClick() and OnUpdate(), goes by this copy, so a changed list
  // takes effect with the next Refresh().
  mGainTimes = static_cast<int>(FRBDataManager::I().extraWithdrawChanceList().size());
  const bool hasChance = mGainTimes > 0;
  goExtraGainRoot->SetActive(hasChance);
  goLight->SetActive(hasChance);
  txtGainTimes->setText(std::to_string(mGainTimes));

  const int games = FRBManager::I().GetExtraWithdrawNeedGameTimes().needed;
  txtTitle->setText(hasChance ? "<color=yellow>抽奖</color>" : fmt::format("再玩<color=yellow>{}关</color>", games));
}

// Only sets the target and the speed; OnUpdate() does the stopping. The speed is positive, so a
// target behind the current position does not rewind the clip: with no chance held, the next
// update just stops it.
void trsExtraBtn::setProgress(float progress) {
  mProgress = progress;
  isDirty = true;
  mAor->setSpeed(kCreepSpeed);
}

void trsExtraBtn::OnBtnClick(SceneObject& trsTarget) {
  // Clicks from other buttons are dropped before the sound plays.
  if (trsTarget.name() != "trsExtraBtn") return;
  RewardDialog::PlayClick();
  // Without a chance the player gets a message to keep playing, and the window stays closed.
  if (mGainTimes <= 0) return UIRBTipsCtr::ShowMsg("任务未完成，继续闯关吧!");
  UIManager::Instance()->OpenWindow<UIRBWithdrawCash>()->Open(true);
}
