#pragma once

#include <string>
#include <string_view>

#include "foundation/pools/PoolFactory.h"
#include "reward/effects/UIRBFlyItem.h"

namespace RBSDKWrapper {

/// What RBCtrl and FRBCtrl share: they turn red-bag events into windows, and keep a pool of coin emitters.
class RewardController : public engine::Behaviour {
 public:
  /// Hands an object back to its pool; one that has none is destroyed.
  void PutTarget(std::string_view poolName, engine::SceneObject& goTarget);

  /// At most one controller listens: two would count each server payout twice.
  bool isListening() const { return mIsListening; }

  /// Whether the plain or full-screen video now asked for leads to a payout that the account must be able to keep: a
  /// withdrawal, or red packets that the server is asked for after a video at a red-bag ad point, while it pays and the
  /// controller that listens takes no real red bag. The sandbox asks this before such a video plays, so that one which
  /// could only end in a refusal is refused before it.
  static bool IsVideoForPayout();
  /// Whether a red-bag video now asked for is paid by the server after a plain video, rather than by the SDK with real
  /// red bags. The controller that listens decides, since it alone takes the payout: so a video is paid once whatever
  /// the switches now say. Without one, the switch of real red bags decides.
  static bool IsRedBagVideoPaidByServer();

 protected:
  /// How a controller's coins fly.
  struct FlightStyle {
    std::string_view poolName;
    int mostEmitters;  ///< The pool's cache limit.
    int fewestCoins, mostCoins;
    float nearestBurst;
  };

  void Listen();
  void OnDisable() override;
  /// Adds the listeners of the red-bag bus, or removes them.
  void SetListening(bool isOn);

  void CreatePool(const FlightStyle& style);
  /// Flies coins from an emitter of the pool, which goes back there afterwards. False when there is none.
  bool Fly(const FlightStyle& style, engine::Vec3 posBegin, engine::Vec3 posEnd, engine::SceneObject* parent,
           const engine::Sprite* sprite, UIRBFlyItem::SpawnType spawnType,
           engine::Callback<engine::SceneObject&> onLanded);

  /// Opens the gain window with the last real or server payout, or adds that to the open window.
  static void ShowGain(bool isReal);
  /// A plain video pays nothing by itself. The server's answer to this opens the gain window.
  static void AskForServerReward();

 private:
  /// A video at a red-bag ad point has been watched.
  virtual void PayVideo() = 0;
  /// Whether a video at a red-bag ad point is paid by the server, and not with real red bags.
  virtual bool IsPaidByServer() const = 0;

  /// The controller that takes the payouts of this scene, if any.
  static const RewardController* Payer();

  void ADShow_RedBag();
  void FRBServerReward_Gain() { ShowGain(false); }
  /// Opens the loading tip while a video is fetched, and closes it after.
  virtual void AdLoadingState(bool isLoading);
  void Relogin_Trigger(const std::string& msgTip);
  void LoginExit_Trigger();
  void InstallAppCheck();

  PoolFactory poolFactory;
  bool mIsListening = false;
};

}  // namespace RBSDKWrapper
