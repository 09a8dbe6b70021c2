#pragma once

#include "reward/hud/BalanceRoot.h"

/// The balance of the server red packets. It reads the amount again whenever a coin lands in it.
class FRBInfoRoot final : public BalanceRoot {
 public:
  static void Describe(engine::Fields<FRBInfoRoot>& fields);

  FRBInfoRoot();

  void RefreshRedBagNum();
  void RequestWithDrawTaskState_Succ() { FitScale(); }
  /// Writes how much is missing for the first withdrawal, once the server has said what that is.
  void Init();
  void InitUI() { Init(); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  engine::Ref<engine::SceneObject> trsFRedBagRoot;
  engine::Ref<engine::Text> txtFRB;
};
