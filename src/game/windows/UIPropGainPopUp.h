#pragma once

#include "game/props/E_PropType.h"
#include "reward/dialogs/RewardDialog.h"

namespace engine {
class Atlas;
class Image;
class Text;
}  // namespace engine

/// Offers a prop that has run out in return for a video.
class UIPropGainPopUp final : public RewardDialog {
 public:
  static void Describe(engine::Fields<UIPropGainPopUp>& fields);

  void Open(E_PropType type, int inRewardNum);
  void OnBtnClick(engine::SceneObject& trsTarget) override;
  /// A video has paid: if it was this window's, the props fly to their button.
  void ADShow_RedBag();

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine CloseAfterTakeOff();

  engine::Ref<engine::Image> imgItem;
  engine::Ref<engine::Text> txtItemNum;
  const engine::Atlas* spriteAtlasProp = nullptr;
  int mRewardNum = 0;
  bool isPaid = false;  // it is about to close, and would miss the reward of another video
  E_PropType mType = E_PropType::Bomb_Circle;
};
