#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

/// The first screen: it starts the services, holds the player at the login, and loads the game scene behind a bar.
class UILoading final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UILoading>& fields);

  void OnBtnClick(engine::SceneObject& trsTarget);
  /// Shows the tips that the channel calls for, and lets a player who is logged in through.
  void IBUState_Dirty();

  /// For a tester's buttons: the screen as on a cash channel, and as on a white one.
  void BtnTrue() { PretendChannel(false); }
  void BtnFalse() { PretendChannel(true); }
  /// Shows the first-withdraw celebration.
  void Test();
  engine::Routine DeltaDispathIBUState();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  /// Hands off to the game scene once both the load and the bar are done.
  void OnUpdate() override;

  void PretendChannel(bool isWhite);
  void TryLogin();
  void OnWxLoginSucc();
  void OnWxLoginFail(const std::string& message);
  void LoadGame();
  engine::Routine HandOff();

  engine::Ref<engine::SceneObject> goWxLogin;
  engine::Ref<engine::SceneObject> goLoadingTxt;
  engine::Ref<engine::SceneObject> goRBTitleTag;
  engine::Ref<engine::SceneObject> goSafeGameTip;
  engine::Ref<engine::SceneObject> goAgeTip;
  engine::Ref<engine::Image> imgBar;
  engine::Ref<engine::SceneObject> trsImgBarRoot;
  engine::Ref<engine::Toggle> tgAgreement;
  engine::Ref<engine::SceneObject> mask;
  bool isAgreement = false;     // stored before this screen started
  bool mAysncLoad = false;      // the game scene is loading behind the bar
  bool isGoWeChatLogin = true;  // until the bar has reached the load's stop, and again once the hand-off begins
  bool isPreLogin = false;      // the hand-off has begun
};
