#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Keeps or hides its object, once, by which red bags are on.
class ActiveState final : public engine::Component {
 public:
  /// Wanted with the real red bags, with the server's, or with either.
  enum class E_ActiveState { RB_TRUE, RB_False, RB_MIX };
  /// The last two are the real withdraw panels: with a list of items, and with one share of the balance.
  enum class E_ActiveTarget { Normal, UIRBWithdrawCash_True_Items, UIRBWithdrawCash_True_Percentage };

  static void Describe(engine::Fields<ActiveState>& fields);

 private:
  void OnCreate() override { object().SetActive(IsWanted()); }
  bool IsWanted() const;

  E_ActiveState activeState = E_ActiveState::RB_MIX;
  E_ActiveTarget activeTarget = E_ActiveTarget::Normal;
};

/// Each time it is enabled, hides its objects in white mode and shows them otherwise.
class UIRBIBUState final : public engine::Component {
 public:
  static void Describe(engine::Fields<UIRBIBUState>& fields);

 private:
  void OnEnable() override;

  std::vector<engine::Ref<engine::SceneObject>> goArr;
};

namespace RBModule {

/// Hides its object on its first frame unless the ad settings allow free red bags to be shown.
class FreeRBState final : public engine::Behaviour {
 private:
  void OnStart() override;
};

}  // namespace RBModule
