#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The settings: who is playing, the two volumes, the legal pages, and a hidden way to the developer panel.
class UIUserSetting final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIUserSetting>& fields);

  void Open();
  /// Stores each volume that has been moved.
  void Close();
  void OnBtnClick(engine::SceneObject& trsTarget) override;
  void OnDragSlider_Music(float pg);
  void OnDragSlider_Sound(float pg);
  /// Shows the support contact to a player who has earned it, and hides it from others.
  void ShowQQ();

 private:
  static constexpr float kTapBurstTime = 1;

  void OnStart() override;
  void OnUpdate() override;
  void CountHeaderTap();

  engine::Ref<engine::Slider> sliderMusic;
  engine::Ref<engine::Slider> sliderSound;
  engine::Ref<engine::Text> txtVersion;
  engine::Ref<engine::Text> txtRoleLv;
  engine::Ref<engine::Text> txtRoleUuid;
  engine::Ref<engine::Text> txtRoleName;
  engine::Ref<engine::Text> txtQQ;
  engine::Ref<engine::SceneObject> goQQRoot;
  float musicTargetPg = 1;
  float soundTargetPg = 1;
  bool isMusicDirty = false;
  bool isSoundDirty = false;
  int clickTimes = 0;
  float timeLast_click = kTapBurstTime;  // seconds left of this burst of taps
};
