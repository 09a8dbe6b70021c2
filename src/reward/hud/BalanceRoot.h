#pragma once

#include "engine/scene/Behaviour.h"
#include "reward/economy/Money.h"

namespace engine {
class Text;
}

/// What the HUD's two balances share: the gain effect, the blinking hint and the withdraw button.
class BalanceRoot : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<BalanceRoot>& fields);

  /// Bursts, and lets the rise of `dirtyValue` coins float up.
  void EffectGainRedBag(int dirtyValue);
  virtual void OnBtnClick(engine::SceneObject& trsTarget);

 protected:
  explicit BalanceRoot(int minWithdrawNum) : mMinWithdrawNum(minWithdrawNum) {}

  /// Takes `coins` as the balance shown, celebrating a rise.
  void Count(int coins);
  /// A balance that has the strip to itself is drawn larger.
  void FitScale();
  /// For each frame: while it is wanted, the hint is hidden and shown by turns.
  void BlinkHint(bool isWanted);

  engine::Ref<engine::Text> txtWithdrawTip;
  engine::Ref<engine::SceneObject> goWithdrawTip;
  int redbagNum = 0;    ///< coins
  int mMinWithdrawNum;  ///< coins
  int coinsPerCent = RBSDKWrapper::kCoinsPerCent;

 private:
  engine::Ref<engine::SceneObject> goMoneyBomb;
  engine::Ref<engine::SceneObject> goFlyTipRoot;
  float time = 0;
  int index = 0;
};
