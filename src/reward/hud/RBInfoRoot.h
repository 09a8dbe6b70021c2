#pragma once

#include "reward/hud/BalanceRoot.h"

/// The real balance. It reads the amount again whenever a coin lands in it.
class RBInfoRoot final : public BalanceRoot {
 public:
  static void Describe(engine::Fields<RBInfoRoot>& fields);

  RBInfoRoot();

  void RefreshRedBagNum();
  /// The withdraw list is known: settles its visibility, size and hint.
  void RequestWithDrawTaskState_Succ();
  /// Reads the smallest withdrawal; an empty list leaves it as it was.
  void Init();
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Ref<engine::SceneObject> trsImgIcon;
  engine::Ref<engine::Text> txtRedBag;
  /// Without it the amounts count cents instead of coins.
  bool isOwnWithdrawItems = true;
};
