#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class UITapTapHealthTip;
enum class E_HealthTipType;

/// Shows one set of the game scene's objects in white mode, and another when the cash features are on.
class PackageModuleCtrl final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<PackageModuleCtrl>& fields);
  /// The one that came up last; null outside the game scene.
  static engine::Ref<PackageModuleCtrl> I();

  void OpenTapTapHealthTip(E_HealthTipType tipType);

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<engine::Ref<engine::SceneObject>> goWhite;
  std::vector<engine::Ref<engine::SceneObject>> goRB;
  engine::Ref<UITapTapHealthTip> uITapTapHealthTip;
};
