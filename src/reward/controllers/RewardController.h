#pragma once

#include <string>
#include <string_view>

#include "foundation/pools/PoolFactory.h"
#include "reward/effects/UIRBFlyItem.h"

namespace RBSDKWrapper {

/// What RBCtrl and FRBCtrl share: they turn red-bag events into windows, and keep a pool of coin emitters.
class RewardController : public engine::Behaviour {
 public:
  /// How a controller's coins fly.
  struct Shower {
    std::string_view pool;
    int cacheLimit;
    int fewestCoins;
    int mostCoins;
    float nearestBurst;  ///< pixels
  };

  /// Hands an object back to its pool; one that has none is destroyed.
  void PutTarget(std::string_view poolName, engine::SceneObject& goTarget);

  /// At most one controller listens: two would count each gain twice.
  bool isListening() const { return mIsListening; }

 protected:
  void Listen();
  void OnDisable() override;

  void CreatePool(std::string_view poolName);
  /// A pooled emitter under `parent`, which goes back after one flight.
  UIRBFlyItem* TakeEmitter(const Shower& shower, engine::SceneObject* parent);
  static void Launch(UIRBFlyItem& emitter, const Shower& shower, engine::Vec3 from, engine::Vec3 to);

  /// Opens the gain window with the last real or server payout, or adds that to the open window.
  static void ShowGain(bool isReal);
  /// A plain video pays nothing by itself. The server's answer to this opens the gain window.
  static void AskForServerReward();

 private:
  /// A video at a red-bag ad point has been watched.
  virtual void PayVideo() = 0;

  void ADShow_RedBag();
  void FRBServerReward_Gain() { ShowGain(false); }
  void AdLoadingState(bool isLoading);
  void Relogin_Trigger(const std::string& msgTip);
  void LoginExit_Trigger();
  void InstallAppCheck();

  PoolFactory poolFactory;
  bool mIsListening = false;
};

}  // namespace RBSDKWrapper
