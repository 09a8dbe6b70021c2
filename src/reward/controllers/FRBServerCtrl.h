#pragma once

#include "engine/scene/Behaviour.h"

namespace RBSDKWrapper {

/// The game scene's side of the server red packets: fetches their lists, and routes each reward to its window.
class FRBServerCtrl final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<FRBServerCtrl>& fields);
  /// Null outside the game scene.
  static engine::Ref<FRBServerCtrl> I();

  /// The sign-in window may still be offered in this scene.
  bool isSignPopUp = true;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void QueueNewUserPacket();
  void OnRedPackerRewardDirty();
};

}  // namespace RBSDKWrapper
