#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// How far the local balance has come towards a target.
class UIFRBContinuePlay final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBContinuePlay>& fields);

  void Open();
  void Close() { CloseDialog(); }
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  engine::Ref<engine::Text> txtGainTag;
  engine::Ref<engine::Text> txtTargetTip;
  engine::Ref<engine::Image> imgPg;
  float targetValue = 300;  ///< yuan
};
