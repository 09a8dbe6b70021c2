#pragma once

#include "reward/controllers/RewardController.h"

namespace RBSDKWrapper {

/// Stands in for RBCtrl in a scene that starts with the real red bags off: it has the server pay for videos, opens
/// the gain window and the login alerts, and closes the loading tip.
class FRBCtrl final : public RewardController {
 public:
  /// Null outside the game scene.
  static engine::Ref<FRBCtrl> I();

  /// Flies a few coins between two world positions, without a sound. Each raises `RB_Refresh` when it lands.
  void FlyItem(engine::Vec3 posBegin, engine::Vec3 posEnd, engine::SceneObject* parent, const engine::Sprite* sprite,
               UIRBFlyItem::SpawnType spawnType);

 private:
  static constexpr FlightStyle kFlight{
      .poolName = "uiFRBFlyItem", .mostEmitters = 1, .fewestCoins = 6, .mostCoins = 9, .nearestBurst = 80};

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void PayVideo() override;
  bool IsPaidByServer() const override { return true; }
  /// Only closes the loading tip.
  void AdLoadingState(bool isLoading) override;
};

}  // namespace RBSDKWrapper
