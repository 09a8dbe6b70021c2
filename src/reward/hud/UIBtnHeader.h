#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
}

/// Puts the player's WeChat avatar on the HUD's header button.
class UIBtnHeader final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIBtnHeader>& fields);

  /// Loads the avatar again.
  void RequestWithDrawTaskState_Succ();

 private:
  void OnStart() override { RequestWithDrawTaskState_Succ(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Image> imgHeader;
};
