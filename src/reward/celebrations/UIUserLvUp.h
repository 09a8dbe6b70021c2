#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Atlas;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

/// The user has gained a level: the old badge and the new one.
class UIUserLvUp final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIUserLvUp>& fields);

  /// `lv` is the level left behind.
  void Open(int lv);
  void Close() { CloseDialog(); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  void ShowLevel(int lv, engine::Text& label, engine::Image& badge) const;

  const engine::Atlas* atlas = nullptr;
  engine::Ref<engine::Text> lvPre;
  engine::Ref<engine::Text> lvCur;
  engine::Ref<engine::Image> imgPre;
  engine::Ref<engine::Image> imgCur;
  engine::Ref<engine::ParticleSystem> uiP;
};
