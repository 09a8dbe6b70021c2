#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Text;
class Toggle;
}  // namespace engine
class BhvParticle;
class ComboTip;
class PropItem;
enum class E_PropType;

/// The HUD, and the game scene's front desk: it starts each level, shows its numbers, routes the buttons round the
/// board, and turns a passed level into the right window.
class UIGame final : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<UIGame>& fields);

  /// Sets up the level `GameData::lv` and queues the pop-ups that introduce it.
  void InitGame();
  /// Does nothing from the last drop of a level until the next level is set up.
  void OnBtnClick(engine::SceneObject& trsTarget);
  void Handle_ShowPassLvPopUp();
  void RefreshPropData();
  /// Moves the score bar, and lights the star of a newly reached stage; -1 lights none.
  void DataScoreDirty(int starIndex);
  void ComboTip();
  /// A glowing prop counts as in use.
  void EnableKnifePs(bool isEnable);
  void EnableRainbowPs(bool isEnable);
  /// The circle bomb has no glow.
  void EnableBombCircle(bool /*isEnable*/) {}

  // The reward layer's share (UIGameRewards.cpp)
  void Handle_ShowPassLvRedBagPopUp();
  void RefreshRoleLv(bool isInit);
  void OnSignDataDirty();
  /// Counts a paid video towards the tip about ad platforms.
  void RefreshADNum();
  /// Recommends the promoted apps, once, when a payout has been taken.
  void OnRPRewardCloseCall();
  /// Applies the developer panel's button switch and densities.
  void Test_CheckOpen();
  /// The developer tray's controls.
  void EditorBtnPop();
  void EditorBtnMap() { ShowLevelUp(); }
  void EditorMsgMax();
  void EditorMsgMin() { RefreshRoleLv(true); }
  void TgTrue(bool isOn);
  void TgFalse(bool isOn);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ResetScoreBar();
  void OnPropButton(E_PropType type, engine::SceneObject& button, std::string_view sound);
  void OnRewardButton(std::string_view name);
  void OnOpenRedBagButton();
  void SetUpPromotions();
  void OpenPlatformChooser();
  void HandlePassLvRedBag();
  void ShowLevelUp();

  engine::Ref<engine::SceneObject> trsCupRoot;
  engine::Ref<engine::Canvas> cvs;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::SceneObject> effectTopRoot;
  engine::Ref<engine::SceneObject> fruitFlyRoot;

  engine::Ref<engine::SceneObject> propRoot;
  engine::Ref<engine::SceneObject> goPropPosition;
  engine::Ref<engine::SceneObject> goPropBomb;
  engine::Ref<engine::SceneObject> goPropRainbow;
  engine::Ref<engine::SceneObject> goPropKnife;
  engine::Ref<PropItem> goKnife;
  engine::Ref<engine::SceneObject> goPsKnife_back;
  engine::Ref<engine::SceneObject> goPsKnife_front;
  engine::Ref<engine::SceneObject> goPsRainbow_front;
  engine::Ref<BhvParticle> goPsPosition_front;
  std::vector<engine::Ref<engine::Text>> txtPropArr;  // position, circle bomb, rainbow, knife

  engine::Ref<engine::SceneObject> trsScoreRoot;
  engine::Ref<engine::Image> imgScorePg;
  engine::Ref<engine::SceneObject> trsScoreStarRoot;  // a child for each stage, whose first child is the lit star
  engine::Ref<engine::Text> txtLv;
  engine::Ref<engine::Text> txtUserLv;
  engine::Ref<engine::SceneObject> trsUserLvUp;
  engine::Ref<::ComboTip> comboTip;

  engine::Ref<engine::SceneObject> goSign;
  engine::Ref<engine::SceneObject> redDotSign;
  engine::Ref<engine::SceneObject> btn1000RB;
  engine::Ref<engine::SceneObject> btnMoreGame;
  engine::Ref<engine::SceneObject> adPlatform;
  engine::Ref<engine::SceneObject> adPlatformTips;
  engine::Ref<engine::SceneObject> goTestDoor;
  engine::Ref<engine::Toggle> tgTrue;
  engine::Ref<engine::Toggle> tgFalse;

  engine::RoutineHandle initialFill;
  bool isFristGame = true;
  bool isIBU = false;  // the SDK's own flag, without the developer's override
  int ObserveAdNum = 0;
};
