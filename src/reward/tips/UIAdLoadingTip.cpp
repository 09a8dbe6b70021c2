/*
 * Adds up frame times since the last opening, and at thirty seconds shows the retry message and
 * hides the tip.
 */
#include "reward/tips/UIAdLoadingTip.h"

#include "reward/tips/UIRBTipsCtr.h"

namespace {

constexpr float kLongestWait = 30;

}  // namespace

void UIAdLoadingTip::Open() {
  object().SetActive(true);
  object().SetAsLastSibling();
  time = 0;
  engine::Log("UIAdLoadingTip Open");
}

void UIAdLoadingTip::OnUpdate() {
  time += engine::Time().delta();
  if (time < kLongestWait) return;
  time = 0;
  UIRBTipsCtr::ShowMsg(UIRBTipsCtr::kTryAgainLater);
  Close();
}
