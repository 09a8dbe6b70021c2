#pragma once

#include "reward/controllers/RewardController.h"

namespace engine {
class Canvas;
struct Sprite;
}  // namespace engine

namespace RBSDKWrapper {

/// Which balance a flying coin refreshes when it lands: the real or the virtual one.
enum class E_FlyItemTag { RB, FRB };

/// The reward layer's controller in the game scene. It turns red-bag events into windows, flies coins to the balances,
/// holds what the puzzle and the windows share, and writes the day record and the red-bag record.
class RBCtrl final : public RewardController {
 public:
  /// Seconds between two card ads that are not forced.
  static constexpr float kCardAdCoolDown = 90;

  static void Describe(engine::Fields<RBCtrl>& fields);
  /// Null outside the game scene.
  static engine::Ref<RBCtrl> I();

  /// The combos gathered towards the HUD's red bag.
  int rbConstOpenInterval() const { return mRBConstrOpenInterval; }
  /// Keeps it between 0 and the `OpenRB` density, and raises `RBConstOpenRBPg_Dirty`.
  void setRbConstOpenInterval(int steps);

  /// Flies a handful of coins between two world positions; with a sprite, they show that.
  void FlyItem(engine::Vec3 posBegin, engine::Vec3 posEnd, engine::SceneObject* parent, const engine::Sprite* sprite,
               UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag);
  /// Shows a card ad in a second, whatever the cool-down says.
  void ForceCardAd();
  /// Hides a button, and fades it in after `dt` seconds unless its window, `host`, has closed by then.
  static void DelayShowObject(engine::Behaviour& host, engine::SceneObject& goTarget, float dt = 1);

  // Where coins fly to. Each is entered by its owner.
  engine::Ref<engine::SceneObject> trsRBRoot_WithdrawLayer;
  engine::Ref<engine::SceneObject> trsFRBRoot_WithdrawLayer;
  engine::Ref<engine::SceneObject> trsRedBagRoot;
  engine::Ref<engine::SceneObject> trsFRedBagRoot;
  engine::Ref<engine::SceneObject> trsOpenRBBtn;

  /// The layer on which coins fly.
  engine::Ref<engine::SceneObject> trsEffectRoot;
  engine::Ref<engine::Canvas> canvasGame;

  /// Requests that the HUD takes up: for a passed level's red bag, and for its plain window.
  bool passLvPopUpRedBagState = false;
  bool passLvPopUpState = false;
  /// How full the HUD's red bag is, from 0 to 1.
  float rbConstOpenIntervalPg = 0;
  /// Clearing it starts the cool-down.
  bool isCardAdEnable = true;
  /// The amount last chosen in the server withdraw panel.
  float selectValue = 0;

 private:
  static constexpr FlightStyle kFlight{
      .poolName = "uiRBFlyItem", .mostEmitters = 5, .fewestCoins = 8, .mostCoins = 14, .nearestBurst = 50};

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void CountDownCardAd();
  void PayVideo() override;
  bool IsPaidByServer() const override;

  float cardAdInterval = kCardAdCoolDown;
  int mRBConstrOpenInterval = 0;
};

}  // namespace RBSDKWrapper
