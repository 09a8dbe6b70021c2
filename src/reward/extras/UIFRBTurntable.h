#pragma once

#include <vector>

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
}
class BhvParticle;
class UIDotMove;
class UIImageGray;

/// The lottery on which extra-withdraw chances are spent. A light runs round the slots, always comes to rest on one
/// named "coin", and the reward window then asks the server for the prize.
class UIFRBTurntable final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBTurntable>& fields);

  /// With a spin for each chance held.
  void Open();
  /// Takes the spins that were made out of the chances.
  void Close();

 private:
  /// The spin button answers only while idle: a spin started during the stop would run on behind the reward window,
  /// and the close button that the stop brings back would take its chance unpaid.
  enum class Stage { Idle, Running, Stopping };

  void OnCreate() override;
  void OnUpdate() override;
  void OnBtnClick(engine::SceneObject& trsTarget) override;

  void BtnClick();
  void Run();
  void Light(int slot);
  engine::Routine HandleReward();
  void SetStage(Stage next);
  void RefreshTurntableTimes();

  engine::Ref<engine::SceneObject> trsItemRoot;
  engine::Ref<UIDotMove> trsDotRoot;
  engine::Ref<engine::Text> txtTurntableTimes;
  engine::Ref<UIImageGray> trsBtnClick;
  engine::Ref<engine::SceneObject> trsBtnClose;
  engine::Ref<BhvParticle> ps_btnClick;
  engine::Ref<BhvParticle> ps_end;
  engine::Ref<engine::SceneObject> ps_btnNormal;

  /// The slots on which the light may stop.
  std::vector<int> coinArr;
  Stage stage = Stage::Idle;
  /// Seconds to the next step, from one step to the next, and until the light may stop.
  float mTimeCur = 0;
  float mInterval = 0;
  float mRunTime = 0;
  int mOnIndex = 0;
  int mTargetIndex = 0;
  int mTurntableLeftTimes = 0;
};
