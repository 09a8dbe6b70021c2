#pragma once

#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Text;
struct Sprite;
}  // namespace engine

/// The local economy's reward for a level: take it, or watch a video in its place.
class UIFRBPassLv final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIFRBPassLv>& fields);

  void Open();
  /// Pays unless a video was started. The plain pass-level window follows.
  void Close(bool isAd);
  void OnBtnClick(engine::SceneObject& trsTarget) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ADShow_RedBag();

  engine::Ref<engine::Text> txtGain;
  engine::Ref<engine::SceneObject> goClose;
  const engine::Sprite* spFrb = nullptr;
  int coinsGain = 0;
};
